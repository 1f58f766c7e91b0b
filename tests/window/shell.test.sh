# A copy of the mobile shell in a folder of its own, with the program that shows its message boxes, so that the
# test chooses what else lies beside it.
launch_shell() {
    cp "$BIN/gravenfall-mobile" "$BIN/gravenfall-notice" "$WORK/"
    launch Gravenfall "$WORK/gravenfall-mobile"
}

# In a square window the picture keeps its shape, 700 x 467, with bars above and below it.
test_fits_its_module_in_its_shape_and_follows_the_focus() {
    cp "$BIN/test-card.so" "$WORK/$MODULE_FILE"
    launch_shell
    resize 700 700
    wait_for pixel_is 5 578 0000FF
    expect pixel_is 5 120 FF0000
    expect pixel_is 695 120 00FF00
    expect pixel_is 5 110 000000
    expect pixel_is 695 590 000000
    click 175 408
    wait_for logged "up 180 300"

    wait_for logged inside
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
    wait_for logged outside
    quit
}

test_without_a_module_back_still_asks_and_quits() {
    launch_shell
    wait_for logged "Cannot load the game module: .*"
    answer_dialog 40
    wait_for logged "Answer NO!"
    xdotool windowfocus --sync "$WINDOW"
    answer_dialog -40
    expect_exit
}
