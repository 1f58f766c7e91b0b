# The game's message boxes, which stand beside its window while the game goes on.
SAVE=$XDG_DATA_HOME/gravenfall/gravenfalllocal1.json
GO_GREEN=7FB93F

# other_window <title>: prints the id of a window of that title that is not the program's own.
other_window() {
    xwininfo -int -root -tree |
        awk -v title="\"$1\":" -v own="$WINDOW" '$2 == title && $1 != own { print $1; found = 1 } END { exit !found }'
}
has_other_window() { other_window "$1" >/dev/null; }

test_the_game_plays_on_while_it_tells_of_its_save_and_the_notice_ends_with_it() {
    # A save that cannot be read, which the game tells once.
    mkdir -p "$SAVE"
    local quit helpers
    for quit in 'kill -TERM "$program_pid"' '"$BIN/close-window" "$WINDOW"' 'kill -KILL "$program_pid"'; do
        launch Gravenfall "$BIN/gravenfall"
        wait_for has_window Save
        wait_for pixel_is 285 440 $GO_GREEN
        click 360 432
        wait_for pixel_is 22 405 $GO_GREEN
        helpers=$(descendants "$program_pid")
        expect test -n "$helpers"
        eval "$quit"
        if [[ $quit == *KILL* ]]; then
            wait "$program_pid" || true
            program_pid=
        else
            expect_exit
        fi
        wait_for have_ended $helpers
        expect not has_window Save
    done
}

test_a_refused_copy_tells_first_and_ends_with_its_box() {
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN

    # Without a display, the line is all.
    env -u DISPLAY "$BIN/gravenfall" >"$WORK/second" 2>&1 || true
    expect test "$(<"$WORK/second")" = "gravenfall: Gravenfall is already running."

    "$BIN/gravenfall" >"$WORK/second" 2>&1 &
    local second=$! helpers
    wait_for has_other_window Gravenfall
    expect grep -qx "gravenfall: Gravenfall is already running." "$WORK/second"
    helpers=$(descendants "$second")
    kill -TERM "$second"
    wait "$second" || true
    wait_for have_ended "$second" $helpers
    expect not has_other_window Gravenfall
    quit
}
