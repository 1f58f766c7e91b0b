# The game's message boxes, which stand beside its window while the game goes on.
SAVE=$XDG_DATA_HOME/gravenfall/gravenfalllocal1.json
GO_GREEN=7FB93F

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
