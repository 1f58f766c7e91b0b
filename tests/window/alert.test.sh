# The game's alerts, which it draws in its own window over all that it shows, while it goes on.
SAVE=$XDG_DATA_HOME/gravenfall/gravenfalllocal1.json
GO_GREEN=7FB93F
SHADED_GO_GREEN=3E4C2E

# Under a window manager, which raises the window that is clicked: a box of its own would go under the game.
test_an_alert_stays_over_the_menu_and_takes_its_clicks_until_it_is_answered() {
    openbox >/dev/null 2>&1 &
    wait_for has_window_manager
    # A save that cannot be read, which the game tells once.
    mkdir -p "$SAVE"
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $SHADED_GO_GREEN
    expect test -z "$(descendants "$program_pid")"
    # A still menu under it sends the display nothing.
    PATIENCE_SECONDS=20 wait_for writes_nothing_for_a_second

    click 360 432
    # The button under the pointer lights up, so the click has been taken and frames have been drawn since.
    local ok
    ok=$(alert_button $ALERT_FIRST)
    move $ok
    wait_for not alert_button $ALERT_FIRST >/dev/null
    expect pixel_is 285 440 $SHADED_GO_GREEN
    expect test "$(xdotool getactivewindow)" = "$WINDOW"

    click $ok
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    quit
}

# The mobile edition's question over the camp, which goes on moving under it.
test_the_camp_goes_on_under_the_quit_question_and_no_closes_it() {
    launch Gravenfall "$BIN/gravenfall-mobile"
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    ask_to_quit Escape
    screenshot "$WORK/asked.png"
    wait_for not same_picture "$WORK/asked.png"

    answer_alert $ALERT_OTHER
    wait_for pixel_is 22 405 $GO_GREEN
    expect logged "Answer NO!"
    # Into the battle, and its tutorial's OK button.
    click 105 398
    wait_for pixel_is 300 388 $GO_GREEN
    quit
}

# same_picture <PNG file>: the window shows that picture.
same_picture() { [[ $(xwd -silent -id "$WINDOW" | convert xwd:- png:- | compare -metric AE - "$1" null: 2>&1) == 0 ]]; }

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

# other_window <title>: prints the id of a window of that title that is not the program's own.
other_window() {
    xwininfo -int -root -tree |
        awk -v title="\"$1\":" -v own="$WINDOW" '$2 == title && $1 != own { print $1; found = 1 } END { exit !found }'
}
has_other_window() { other_window "$1" >/dev/null; }

# deep_folder <length>: prints a path of that length under the work folder, in names of 200 characters.
deep_folder() {
    local folder=$WORK/deep name
    name=$(printf 'd%.0s' {1..200})
    while ((${#folder} < $1)); do folder+=/$name; done
    folder=${folder:0:$1}
    [[ $folder != */ ]] || folder=${folder%/}d
    echo "$folder"
}

# face_top <RRGGBB>: prints the top row of the pixels of that colour.
face_top() {
    local box
    box=$(xwd -silent -id "$WINDOW" | convert xwd:- -fill black +opaque "#$1" -format %@ info: 2>/dev/null)
    [[ $box =~ ^[1-9][0-9]*x[1-9][0-9]*\+[0-9]+\+([0-9]+)$ ]] || return 1
    echo "${BASH_REMATCH[1]}"
}
BANNER=4A9BC6

# The alert shortens the path in its middle, so that its banner and its button stay in the window; standard
# error keeps the whole of it.
test_an_alert_about_a_save_deep_in_its_folders_stays_in_the_window_and_answers() {
    local length save
    for length in 635 3000; do
        # The save's folder is $XDG_DATA_HOME/gravenfall.
        XDG_DATA_HOME=$(deep_folder $((length - 11)))
        save=$XDG_DATA_HOME/gravenfall/gravenfalllocal1.json
        expect test $((${#save} - 22)) -eq $length
        mkdir -p "$save"
        launch Gravenfall "$BIN/gravenfall"
        wait_for pixel_is 285 440 $SHADED_GO_GREEN
        expect test "$(face_top $BANNER)" -gt 0
        expect grep -qF "Cannot read $save: Is a directory." "$LOG"
        answer_alert $ALERT_FIRST
        wait_for pixel_is 285 440 $GO_GREEN
        quit
    done
}
