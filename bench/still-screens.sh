#!/usr/bin/env bash
# still-screens.sh OLD NEW [ROUNDS]: what the game's still screens cost in a real 720 × 480 window under Xvfb, for
# two builds' program folders taken in turn, ROUNDS times each (3 by default). For each screen it prints the share
# of a core that it costs and the writes that it makes a second (to the display, or anywhere else), over
# SECONDS_MEASURED seconds (5 by default):
#   menu      the menu once its opening has settled
#   alert     the menu under the alert that the save cannot be read
#   hero guns hats quests   the camp's tabs
#   tutorial  the first page of the tutorial, over the first day
#   paused    the first day, paused right after the tutorial
# and at the end the median of each figure. Needs Xvfb, xdotool, xwd and ImageMagick's convert. It is a
# measurement, not a test.
set -euo pipefail

OLD=$(realpath "$1")
NEW=$(realpath "$2")
ROUNDS=${3:-3}
SECONDS_MEASURED=${SECONDS_MEASURED:-5}
SHADED_GO_GREEN=3E4C2E
SCREENS=(menu alert hero guns hats quests tutorial paused)

SCREEN=1100x740 source "$(dirname "$0")/display.sh"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# settle: lets a screen's opening end before it is measured.
settle() { sleep 1.5; }

# cost <name>: the share of a core and the writes a second of the game over SECONDS_MEASURED seconds, as "share/writes".
cost() {
    local ticks writes
    shot "$1"
    ticks=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
    writes=$(awk '/^syscw:/ { print $2 }' "/proc/$game_pid/io")
    sleep "$SECONDS_MEASURED"
    awk -v t0="$ticks" -v w0="$writes" -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" \
        -v t1="$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")" \
        -v w1="$(awk '/^syscw:/ { print $2 }' "/proc/$game_pid/io")" \
        'BEGIN { printf "%.4f/%.1f", (t1 - t0) / hz / s, (w1 - w0) / s }'
}

# launch <program folder> <save folder>
launch() {
    XDG_DATA_HOME=$2 "$1/gravenfall" >/dev/null 2>&1 &
    game_pid=$!
    until window=$(xdotool search --onlyvisible --name '^Gravenfall$' 2>/dev/null | head -1) && [[ -n $window ]]; do
        sleep 0.01
    done
    xdotool windowmove "$window" 0 0
    xdotool windowsize --sync "$window" 720 480
}
end_game() {
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# measure <program folder>: one run; prints the figures of the screens in their order.
measure() {
    local data figures=()
    data=$(mktemp -d -p "$WORK")
    mkdir -p "$data/gravenfall/gravenfalllocal1.json"  # A save that cannot be read, which the game tells.
    launch "$1" "$data"
    wait_for_pixel 285 440 $SHADED_GO_GREEN
    settle
    local alert
    alert=$(cost alert)
    end_game

    data=$(mktemp -d -p "$WORK")
    launch "$1" "$data"
    wait_for_pixel 285 440 $GO_GREEN
    settle
    figures+=("$(cost menu)" "$alert")
    click 360 432
    wait_for_pixel 22 405 $GO_GREEN
    settle
    figures+=("$(cost hero)")
    for tab in 391 510 629; do
        click $tab 93
        xdotool mousemove --window "$window" 700 460
        settle
        figures+=("$(cost "tab$tab")")
    done
    click 105 398
    wait_for_pixel 300 388 $GO_GREEN
    xdotool mousemove --window "$window" 300 388
    settle
    figures+=("$(cost tutorial)")
    # The tutorial's two pages, then the pause button.
    click 300 388
    sleep 0.6
    click 360 385
    sleep 0.6
    click 45 35
    settle
    figures+=("$(cost paused)")
    end_game
    echo "${figures[*]}"
}

printf '%-4s' build
printf ' %13s' "${SCREENS[@]}"
echo
for round in $(seq 1 "$ROUNDS"); do
    for build in OLD NEW; do
        folder=$OLD
        [[ $build == OLD ]] || folder=$NEW
        figures=$(measure "$folder")
        echo "$build $figures" >>"$WORK/figures"
        printf '%-4s' $build
        printf ' %13s' $figures
        echo
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "medians (share of a core/writes a second):"
for build in OLD NEW; do
    printf '%-4s' $build
    for column in $(seq 2 $((${#SCREENS[@]} + 1))); do
        share=$(awk -v b=$build -v c=$column '$1 == b { split($c, f, "/"); print f[1] }' "$WORK/figures" | median)
        rate=$(awk -v b=$build -v c=$column '$1 == b { split($c, f, "/"); print f[2] }' "$WORK/figures" | median)
        printf ' %13s' "$share/$rate"
    done
    echo
done
