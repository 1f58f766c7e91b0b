# A copy of the mobile shell in a folder of its own, so that the test chooses what else lies beside it.
launch_shell() {
    cp "$BIN/gravenfall-mobile" "$WORK/"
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

# answered_no <n>: the shell has heard NO that many times.
answered_no() { [[ $(grep -c "^Answer NO!$" "$LOG") == "$1" ]]; }

# The question is the game's own panel, over the empty shell; on a desktop keyboard Escape is the back key.
test_without_a_module_back_and_escape_still_ask_and_quit() {
    launch_shell
    wait_for logged "Cannot load the game module: .*"
    local key answers=0
    for key in XF86Back Escape; do
        ask_to_quit $key
        answer_alert $ALERT_OTHER
        wait_for answered_no $((++answers))
        wait_for pixel_is 715 475 000000
    done
    ask_to_quit Escape
    answer_alert $ALERT_FIRST
    expect_exit
}

# A held key repeats its press: the question is asked once, so a click on NO made while the key repeats answers it.
test_a_held_back_key_asks_once() {
    launch_shell
    wait_for logged "Cannot load the game module: .*"
    local key answers=0
    for key in XF86Back Escape; do
        move 0 0
        xdotool keydown $key
        wait_for alert_button $ALERT_OTHER >/dev/null
        xdotool mousemove --window "$WINDOW" $(alert_button $ALERT_OTHER) mousedown 1
        # The hold itself, not a wait: longer than the display lets a key stay down before it repeats it.
        sleep 1
        xdotool mouseup 1 keyup $key
        wait_for answered_no $((++answers))
        wait_for pixel_is 715 475 000000
    done
    quit
}
