launch_card() {
    launch "Test card" "$@" "$BIN/show-test-card"
    wait_for pixel_is 719 479 FFFFFF
}

test_scales_with_bars_and_maps_the_pointer_back() {
    launch_card
    resize 1000 240
    wait_for pixel_is 330 10 FF0000
    wait_for pixel_is 670 10 00FF00
    expect pixel_is 319 230 000000
    expect pixel_is 680 230 000000
    click 420 50
    wait_for logged "up 201 101"
    expect logged "down 201 101"
    quit
}

test_taps_click_and_a_release_outside_arrives() {
    launch_card
    move 10 20
    xdotool click --repeat 5 --delay 0 1 click 4 mousemove 30 40 mousedown 1
    wait_for logged "down 30 40"
    xdotool mousemove 900 600 mouseup 1
    wait_for logged "up 900 600"
    expect logged "wheel 1"
    expect test "$(grep -cx "up 10 20" "$LOG")" = 5
    expect test "$(grep -c "two edges" "$LOG")" = 0
    quit
}

test_keys_bring_their_characters() {
    launch_card
    xdotool key shift+a ctrl+shift+grave minus Prior
    wait_for logged "key 33 0"
    expect logged "key 65 65 shift"
    expect logged "key 192 126 ctrl shift"
    expect logged "key 189 45"
    quit
}

test_the_screen_lives_while_timers_run_back_to_back() {
    launch_card
    xdotool key l
    wait_for pixel_is 719 479 FFFF00
    quit
}

test_a_hundred_sounds_reach_the_card_unclipped() {
    launch_card env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/played"
    xdotool key t
    wait_for logged "tone ended"
    quit
    local peak
    peak=$(od -An -v -td2 -w2 "$WORK/played" | awk '{ if ($1 * $1 > top * top) top = $1 } END { print top < 0 ? -top : top }')
    expect test "$peak" -gt 30000 -a "$peak" -lt 31200
}

test_an_empty_or_relative_data_home_means_the_usual_folder() {
    local chosen
    for chosen in "" data ./data "~/data"; do
        launch_card env XDG_DATA_HOME="$chosen" HOME="$WORK"
        expect logged "saves in $WORK/.local/share/gravenfall"
        quit
    done
}

test_without_a_display_it_says_so_in_one_line() {
    if env -u DISPLAY XDG_RUNTIME_DIR= timeout "$PATIENCE_SECONDS" "$BIN/show-test-card" >"$LOG" 2>&1; then
        fail "it reported success"
    fi
    expect logged "show-test-card: There is no display.*"
    expect test "$(wc -l <"$LOG")" = 1
}

test_a_still_picture_comes_back_when_the_window_is_uncovered() {
    launch_card
    xlogo -geometry 720x480+0+0 2>/dev/null &
    local cover=$!
    wait_for has_window xlogo
    wait_for not pixel_is 10 10 FF0000
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    wait_for pixel_is 10 10 FF0000
    expect pixel_is 370 10 00FF00
    quit
}
