# A copy of the mobile shell in a folder of its own, with the program that shows its message boxes, so that the
# test chooses what else lies beside it.
launch_shell() {
    cp "$BIN/gravenfall-mobile" "$BIN/gravenfall-notice" "$WORK/"
    launch Gravenfall "$WORK/gravenfall-mobile"
}

test_stretches_its_module_and_follows_the_focus() {
    cp "$BIN/test-card.so" "$WORK/$MODULE_FILE"
    launch_shell
    resize 360 720
    wait_for pixel_is 5 710 0000FF
    expect pixel_is 355 5 00FF00
    click 100 600
    wait_for logged "up 201 400"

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
