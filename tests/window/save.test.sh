# Copies of the real game on one save folder. A screen is told by a pixel of one of its buttons.
SAVES=$XDG_DATA_HOME/gravenfall
SAVE=$SAVES/gravenfalllocal1.json
GO_GREEN=7FB93F
SHADED_GO_GREEN=3E4C2E

# start_and_enter_the_camp [<prefix>...]
start_and_enter_the_camp() {
    launch Gravenfall "$@" "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    expect test -s "$SAVE"
}

# The window of the game's title that is not the game's own.
message_box() { xwininfo -int -root -tree | awk -v game="$WINDOW" '$2 == "\"Gravenfall\":" && $1 != game { print $1; found = 1 } END { exit !found }'; }
has_message_box() { message_box >/dev/null; }

# Every file of the save folder, with its time and its bytes.
save_folder() { (cd "$SAVES" && ls -la --time-style=full-iso && sha1sum -- *); }

# A prefix under which a library of ours, given in LD_PRELOAD, may come before the sanitizers' runtime.
PRELOADING=(env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
# A prefix that makes the program's locks fail as on other file systems, by FAILING_LOCKS=network or all.
WITH_FAILING_LOCKS=("${PRELOADING[@]}" LD_PRELOAD="$BIN/failing-locks.so")
# A prefix that runs the program with what the modes of files allow it, even when the tests run as root.
AS_PLAYER=()
if ((EUID == 0)); then
    AS_PLAYER=(setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search)
fi

# Answers the alert of a trouble with the save, which shades the menu until then.
close_save_notice() {
    wait_for pixel_is 285 440 $SHADED_GO_GREEN
    answer_alert $ALERT_FIRST
}

# expect_a_second_copy_refused [<prefix>...]: started so without a display, it says so and ends.
expect_a_second_copy_refused() {
    if env -u DISPLAY timeout "$PATIENCE_SECONDS" "$@" "$BIN/gravenfall" >"$WORK/second" 2>&1; then
        fail "a second copy without a display ran"
    fi
    expect grep -qx "gravenfall: Gravenfall is already running." "$WORK/second"
}

test_a_second_copy_says_so_and_leaves_the_save_alone() {
    start_and_enter_the_camp
    save_folder >"$WORK/before"

    expect_a_second_copy_refused

    "$BIN/gravenfall" >"$WORK/second" 2>&1 &
    local second=$! status=0
    wait_for has_message_box
    if [[ -n ${MESSAGE_BOX_SHOT:-} ]]; then xwd -silent -id "$(message_box)" | convert xwd:- "$MESSAGE_BOX_SHOT"; fi
    xdotool windowfocus --sync "$(message_box)" key Return
    wait "$second" || status=$?
    expect test "$status" = 1
    expect grep -qx "gravenfall: Gravenfall is already running." "$WORK/second"
    save_folder | expect cmp -s "$WORK/before" -

    # The first copy goes on: into the battle, and its tutorial.
    xdotool windowfocus --sync "$WINDOW"
    click 105 398
    wait_for pixel_is 300 388 $GO_GREEN
    quit
}

test_a_killed_copy_leaves_neither_its_lock_nor_its_draft() {
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    kill -KILL "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=

    # The draft of a copy that was killed inside its save.
    local ended
    true &
    ended=$!
    wait "$ended"
    local draft=$SAVE.$ended.1.tmp
    echo half >"$draft"

    start_and_enter_the_camp
    expect test ! -e "$draft"
    quit
}

# As on a network home, where a lock needs write access, which a folder cannot give.
test_a_second_copy_is_refused_where_a_lock_needs_write_access() {
    launch Gravenfall "${WITH_FAILING_LOCKS[@]}" FAILING_LOCKS=network "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    expect_a_second_copy_refused "${WITH_FAILING_LOCKS[@]}" FAILING_LOCKS=network
    quit
}

# Where no lock can be had, any other copy might be writing the save: this one plays on, and writes nothing.
test_without_locks_the_game_says_so_and_saves_nothing() {
    start_and_enter_the_camp
    quit
    save_folder >"$WORK/before"

    launch Gravenfall "${WITH_FAILING_LOCKS[@]}" FAILING_LOCKS=all "$BIN/gravenfall"
    close_save_notice
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    quit
    expect logged "Cannot lock $SAVES: No locks available\. .*"
    save_folder | expect cmp -s "$WORK/before" -
}

# The game starts, says once that it cannot reach the save, plays on and writes nothing there.
test_a_save_folder_that_cannot_be_searched_is_left_alone() {
    start_and_enter_the_camp
    quit
    save_folder >"$WORK/before"
    local mode
    mode=$(stat -c %a "$SAVES")
    chmod 600 "$SAVES"

    launch Gravenfall "${AS_PLAYER[@]}" "$BIN/gravenfall"
    close_save_notice
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    quit
    expect test "$(grep -c Cannot "$LOG")" = 1
    expect logged "Cannot read $SAVE: Permission denied\. .*"
    expect test "$(stat -c %a "$SAVES")" = 600
    chmod "$mode" "$SAVES"
    save_folder | expect cmp -s "$WORK/before" -
}

lock_file_is_held() { [[ -e $SAVES/.lock ]] && ! flock --nonblock "$SAVES/.lock" true; }

# A copy that started while the folder was read-only could make no lock file; one that starts once the folder
# may be written to makes it, and is kept out all the same. The first takes the lock file as soon as it can,
# so that it keeps out older copies too, which lock the lock file alone where they can make it.
test_a_copy_that_could_not_make_the_lock_file_keeps_out_one_that_could() {
    mkdir -p "$SAVES"
    chmod 500 "$SAVES"
    launch Gravenfall "${AS_PLAYER[@]}" "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    expect test ! -e "$SAVES/.lock"
    chmod 700 "$SAVES"
    expect_a_second_copy_refused
    wait_for lock_file_is_held
    quit
}

# expect_no_save_after <command>...: the game on its menu saves nothing once the command has run, and says so
# once.
expect_no_save_after() {
    wait_for pixel_is 285 440 $GO_GREEN
    "$@"
    click 360 432
    wait_for pixel_is 22 405 $SHADED_GO_GREEN
    answer_alert $ALERT_FIRST
    wait_for pixel_is 22 405 $GO_GREEN
    quit
    expect test "$(grep -c Cannot "$LOG")" = 1
    expect logged "Cannot lock $SAVES: it or its lock file has been removed or replaced .*"
    expect test ! -e "$SAVE"
}

# As on a network home, where only the lock file can be locked: once it is gone, another copy could start.
test_a_copy_whose_lock_file_is_removed_saves_nothing_more() {
    launch Gravenfall "${WITH_FAILING_LOCKS[@]}" FAILING_LOCKS=network "$BIN/gravenfall"
    expect_no_save_after rm "$SAVES/.lock"
}

replace_the_save_folder_by_a_link() {
    mv "$SAVES" "$WORK/moved"
    mkdir "$WORK/other"
    ln -s "$WORK/other" "$SAVES"
}

# The folder that the path names now may be another copy's.
test_a_copy_whose_save_folder_is_replaced_saves_nothing_more() {
    launch Gravenfall "$BIN/gravenfall"
    expect_no_save_after replace_the_save_folder_by_a_link
}

# Root's copy leaves a lock file that the player's cannot open. Either copy keeps the other out, and the
# player's saves.
test_a_lock_file_that_the_player_cannot_open_keeps_no_copy_beside_another() {
    has_power_over_files || skip "only root can leave a lock file that the player cannot open"
    local player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$WORK"
    mkdir -p "$SAVES"
    chown -R 65534:65534 "$XDG_DATA_HOME"
    touch "$SAVES/.lock"
    chmod 600 "$SAVES/.lock"

    start_and_enter_the_camp "${player[@]}"
    expect_a_second_copy_refused
    quit

    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    expect_a_second_copy_refused "${player[@]}"
    quit
}

# As the oldest copies do, which lock the folder alone.
test_a_lock_on_the_folder_alone_keeps_the_game_out() {
    mkdir -p "$SAVES"
    local folder
    exec {folder}<"$SAVES"
    flock --nonblock "$folder"
    expect_a_second_copy_refused
    exec {folder}<&-
}

# Where standard error is closed, what the game would say there goes nowhere, and not into its lock file.
test_with_standard_error_closed_the_lock_file_stays_empty() {
    mkdir -p "$SAVES"
    echo '{"cookie": {"key__saves": [null, 1e999]}}' >"$SAVE"
    launch Gravenfall sh -c 'exec "$0" 2>&-' "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    expect test "$(readlink "/proc/$program_pid/fd/2")" = /dev/null
    quit
    expect test -e "$SAVE.damaged-1"
    expect test ! -s "$SAVES/.lock"
}

# Each save is written under a name of its own and flushed to disk before it takes the save's name, and the
# folder is flushed after that: wherever the power fails, the old save or the new one is there whole.
test_each_save_reaches_the_disk_before_it_replaces_the_last() {
    printf '%s\n' "move 360 432" down "frames 1" up "frames 40" |
        "${PRELOADING[@]}" LD_PRELOAD="$BIN/flush-log.so" FLUSH_LOG="$WORK/calls" \
            "$BIN/playtest" --save-dir "$SAVES" script >/dev/null
    local folder
    folder=$(realpath "$SAVES")
    awk -F '\t' -v save="$folder/gravenfalllocal1.json" -v folder="$folder" '
        $1 == "rename" && $3 == save {
            if (!written[$2] || last[$2] != "flush") faults = faults $2 " became the save unflushed\n"
            if (isFolderBehind) faults = faults "the folder was not flushed before the next save\n"
            isFolderBehind = 1
            saves++
        }
        $1 == "flush" && $2 == folder { isFolderBehind = 0 }
        $1 == "write" { written[$2] = 1 }
        { last[$2] = $1 }
        END {
            if (isFolderBehind) faults = faults "the folder was not flushed after the last save\n"
            if (saves < 2) faults = faults "the game saved " saves + 0 " times, not twice\n"
            printf "%s", faults
        }' "$WORK/calls" >"$WORK/faults"
    [[ ! -s $WORK/faults ]] || fail "$(cat "$WORK/calls" "$WORK/faults")"
}
