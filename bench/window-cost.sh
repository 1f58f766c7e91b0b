#!/usr/bin/env bash
# window-cost.sh OLD NEW [ROUNDS]: the cost of the game in a real window under Xvfb, for two builds' program
# folders taken in turn, ROUNDS times each (3 by default). For each run it prints, in this order:
#   start     seconds from the launch until the menu shows its Start button
#   menu720   share of a core that a still menu costs in a 720 × 480 window, over SECONDS_MEASURED seconds (10 by default)
#   menu1080  the same in a 1920 × 1080 window
#   camp1080  the same for the camp, in a 1920 × 1080 window
#   battle    share of a core that a battle costs in a 1920 × 1080 window while the hero runs after the pointer
#   peakMiB   the process's peak resident memory
# and at the end the median of each figure, and NEW's battle over OLD's pair by pair.
# Needs Xvfb, xdotool, xwd and ImageMagick's convert. It is a measurement, not a test.
set -euo pipefail

OLD=$(realpath "$1")
NEW=$(realpath "$2")
ROUNDS=${3:-3}
SECONDS_MEASURED=${SECONDS_MEASURED:-10}

SCREEN=2000x1200 source "$(dirname "$0")/display.sh"
# The process's user and system time, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
# core_share <seconds> [command to run meanwhile, in the background]: the share of a core used over that time.
core_share() {
    local before after
    before=$(ticks)
    sleep "$1"
    after=$(ticks)
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.3f", t / hz / s }'
}
resize() { xdotool windowsize --sync "$window" "$1" "$2"; }
# settle: lets the window settle at its new size, or the battle begin, before it is measured.
settle() { sleep 1; }

# measure <program folder> <name>: one run; prints the figures on one line.
measure() {
    local data start shown menu720 menu1080 camp1080 battle peak
    data=$(mktemp -d -p "$WORK")
    start=$(date +%s.%N)
    XDG_DATA_HOME=$data "$1/gravenfall" >/dev/null 2>&1 &
    game_pid=$!
    until window=$(xdotool search --onlyvisible --name '^Gravenfall$' 2>/dev/null | head -1) && [[ -n $window ]]; do
        sleep 0.01
    done
    xdotool windowmove "$window" 0 0
    resize 720 480
    wait_for_pixel 285 440 $GO_GREEN
    shown=$(date +%s.%N)
    settle
    menu720=$(core_share "$SECONDS_MEASURED")
    resize 1920 1080
    settle
    menu1080=$(core_share "$SECONDS_MEASURED")
    shot "menu-$2"
    resize 720 480
    xdotool mousemove --window "$window" 360 432 click 1
    wait_for_pixel 22 405 $GO_GREEN
    resize 1920 1080
    settle
    camp1080=$(core_share "$SECONDS_MEASURED")
    resize 720 480
    settle
    xdotool mousemove --window "$window" 105 398 click 1
    # The tutorial's two pages; its OK button lies lower on the second. A click after them throws a grenade.
    wait_for_pixel 300 388 $GO_GREEN
    xdotool mousemove --window "$window" 300 388 click 1
    sleep 0.6
    xdotool mousemove --window "$window" 360 385 click 1
    sleep 0.6
    resize 1920 1080
    # The hero runs after the pointer, which goes round the window's middle.
    (
        for i in $(seq 1 $((SECONDS_MEASURED * 4 + 8))); do
            case $((i % 4)) in
                0) xdotool mousemove --window "$window" 560 340 ;;
                1) xdotool mousemove --window "$window" 1360 340 ;;
                2) xdotool mousemove --window "$window" 1360 740 ;;
                3) xdotool mousemove --window "$window" 560 740 ;;
            esac
            sleep 0.25
        done
    ) &
    local mover=$!
    settle
    battle=$(core_share "$SECONDS_MEASURED")
    shot "battle-$2"
    kill "$mover" 2>/dev/null || true
    wait "$mover" 2>/dev/null || true
    peak=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$game_pid/status")
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    awk -v a="$start" -v b="$shown" -v m="$menu720" -v l="$menu1080" -v c="$camp1080" -v f="$battle" -v p="$peak" \
        'BEGIN { printf "%.2f %s %s %s %s %s\n", b - a, m, l, c, f, p }'
}

printf '%-4s %6s %8s %8s %8s %8s %8s\n' build start menu720 menu1080 camp1080 battle peakMiB
for round in $(seq 1 "$ROUNDS"); do
    for build in OLD NEW; do
        folder=$OLD
        [[ $build == OLD ]] || folder=$NEW
        figures=$(measure "$folder" "$build-$round")
        echo "$build $figures" >>"$WORK/figures"
        printf '%-4s %6s %8s %8s %8s %8s %8s\n' $build $figures
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "medians:"
for build in OLD NEW; do
    line=$build
    for column in 2 3 4 5 6 7; do line="$line $(awk -v b=$build -v c=$column '$1 == b { print $c }' "$WORK/figures" | median)"; done
    printf '%-4s %6s %8s %8s %8s %8s %8s\n' $line
done
paste <(awk '$1 == "NEW" { print $6 }' "$WORK/figures") <(awk '$1 == "OLD" { print $6 }' "$WORK/figures") |
    awk '{ printf "battle NEW/OLD: %.3f\n", $1 / $2 }' | tee "$WORK/ratios"
echo "median battle NEW/OLD: $(awk '{ print $3 }' "$WORK/ratios" | median)"
