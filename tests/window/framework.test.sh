test_a_real_click_reaches_a_button() {
    launch Sample "$BIN/show-sample-state"
    wait_for pixel_is 560 240 3FA3D1
    click 50 50
    wait_for pixel_is 460 240 3FA3D1
    expect pixel_is 560 240 000000
    quit
}
