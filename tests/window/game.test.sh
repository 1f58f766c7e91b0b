# The real programs, clicked through from the title screen. A screen is told by a pixel of one of its buttons.
SAVE=$XDG_DATA_HOME/gravenfall/gravenfalllocal1.json
GO_GREEN=7FB93F

test_clicks_lead_from_the_menu_into_a_battle() {
    cd /
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    expect test -s "$SAVE"
    click 105 398
    # The tutorial's OK button.
    wait_for pixel_is 300 388 $GO_GREEN
    quit
}

# In a wider window, with bars of 180 pixels on either side.
test_the_mobile_shell_runs_the_game_in_its_shape() {
    launch Gravenfall "$BIN/gravenfall-mobile"
    resize 1080 480
    wait_for pixel_is 465 440 $GO_GREEN
    expect pixel_is 5 240 000000
    click 540 432
    wait_for pixel_is 202 405 $GO_GREEN
    expect test -s "$SAVE"
    quit
}

# Once the menu's opening has settled, a frame changes no pixel, and the window sends the display nothing.
test_a_still_menu_sends_nothing_to_the_display() {
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    PATIENCE_SECONDS=20 wait_for writes_nothing_for_a_second
    quit
}

# The first day paused right after the tutorial. The hero was walking, and the camera that leads him by his speed
# stands nearer or farther by a hundredth of a pixel with each frame's length: the same pixels, and nothing sent.
test_a_battle_paused_after_the_tutorial_sends_nothing_to_the_display() {
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    click 105 398
    wait_for pixel_is 300 388 $GO_GREEN
    click 300 388
    # The title of its second page.
    wait_for pixel_is 309 74 FFFFFF
    click 300 388
    wait_for not pixel_is 300 388 $GO_GREEN
    click 45 35
    # The pause menu's OK button.
    wait_for pixel_is 380 345 $GO_GREEN
    PATIENCE_SECONDS=20 wait_for writes_nothing_for_a_second
    quit
}

HEALTH_BLUE=5CC8F0

# The save's slots, one a line, from slot 0 on.
save_slots() { tr -d ' \n' <"$SAVE" | sed 's/^{"cookie":{"key__saves":\[//; s/\]}}$//' | tr , '\n'; }
# save_slot <n>
save_slot() { save_slots | sed -n "$(($1 + 1))p"; }

# A new player's save, with one point to spend.
write_save_with_a_point() {
    rm -f "$SAVE"
    printf '%s\n' "move 360 432" down "frames 1" up "frames 40" |
        "$BIN/playtest" --save-dir "$(dirname "$SAVE")" script >/dev/null
    local slots
    slots=$(save_slots | awk 'NR == 10 { $0 = 1 } { print }' | paste -sd,)
    printf '{"cookie":{"key__saves":[%s]}}' "$slots" >"$SAVE"
    expect test "$(save_slot 9)" = 1
}

# quits_after_a_purchase <how to quit> <program>...: buys health in the camp, ends the program by that command,
# and finds the purchase in the save.
quits_after_a_purchase() {
    write_save_with_a_point
    launch Gravenfall "${@:2}"
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    click 414 206
    wait_for pixel_is 300 207 $HEALTH_BLUE
    eval "$1"
    expect_exit
    expect test "$(save_slot 6)" = 150
}

test_closing_the_window_saves_the_camp() {
    quits_after_a_purchase '"$BIN/close-window" "$WINDOW"' "$BIN/gravenfall"
}

is_active() { test "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW"; }

# A window manager's own key for closing the window that has the focus.
test_alt_f4_under_a_window_manager_saves_the_camp() {
    openbox >/dev/null 2>&1 &
    wait_for has_window_manager
    # The window manager closes the window that it holds active, which it may make the game's only after a while.
    quits_after_a_purchase 'wait_for is_active; xdotool key --clearmodifiers alt+F4' "$BIN/gravenfall"
}

test_sigterm_saves_the_camp() {
    quits_after_a_purchase 'kill -TERM "$program_pid"' "$BIN/gravenfall"
}

# A script starts its jobs with SIGINT ignored; a terminal's Ctrl+C reaches a program that has it as usual.
test_sigint_saves_the_camp() {
    quits_after_a_purchase 'kill -INT "$program_pid"' env --default-signal=INT "$BIN/gravenfall"
}

test_yes_in_the_mobile_shell_saves_the_camp() {
    local key
    for key in XF86Back Escape; do
        quits_after_a_purchase "ask_to_quit $key; answer_alert \$ALERT_FIRST" "$BIN/gravenfall-mobile"
    done
}

# Closing the terminal that started the program sends SIGHUP.
test_a_hang_up_saves_the_camp() {
    local program
    for program in gravenfall gravenfall-mobile; do
        quits_after_a_purchase 'kill -HUP "$program_pid"' "$BIN/$program"
    done
}

# As `gravenfall 2>&1 | head` leaves the program once head has ended; without a sound device it has a line to
# write from the start.
test_output_that_nobody_reads_ends_nothing() {
    local program
    for program in gravenfall gravenfall-mobile; do
        quits_after_a_purchase 'kill -TERM "$program_pid"' \
            bash -c 'exec > >(exec head -c0) 2>&1; wait $!; exec "$@"' - env SDL_AUDIODRIVER=none "$BIN/$program"
    done
}

# quit_while_asked <how to quit>: asks to quit, and quits by that command while the question is open, which
# the game shows in its own window without starting anything.
quit_while_asked() {
    ask_to_quit Escape
    expect test -z "$(descendants "$program_pid")"
    eval "$1"
}

test_a_quit_while_the_mobile_edition_asks_saves() {
    local quit
    for quit in 'kill -TERM "$program_pid"' '"$BIN/close-window" "$WINDOW"'; do
        quits_after_a_purchase "quit_while_asked '$quit'" "$BIN/gravenfall-mobile"
    done
}

test_both_editions_show_the_game_icon() {
    local program
    for program in gravenfall gravenfall-mobile; do
        launch Gravenfall "$BIN/$program"
        xprop -id "$WINDOW" _NET_WM_ICON >"$WORK/$program.icon"
        quit
    done
    expect grep -q "Icon (128 x 128)" "$WORK/gravenfall.icon"
    expect cmp -s "$WORK/gravenfall.icon" "$WORK/gravenfall-mobile.icon"
}
