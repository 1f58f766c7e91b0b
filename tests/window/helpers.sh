# What a test of a real window needs. Nothing here sleeps for a set time: every wait polls for its condition,
# so a loaded machine only makes a test slower. Positions are the window's own pixels.
#
#   BIN      the folder of the programs      WORK     a fresh folder, removed at the end
#   WINDOW   the id of the program's window  LOG      the file with all that the program has printed

PATIENCE_SECONDS=${PATIENCE_SECONDS:-120}
WORK=$(mktemp -d)
LOG=$WORK/log
program_pid=
display_pid=

export XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_RENDER_DRIVER SDL_VIDEODRIVER XMODIFIERS

clean_up() {
    local status=$?
    [[ -z $program_pid ]] || kill -KILL "$program_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    wait 2>/dev/null
    if ((status != 0)) && [[ -f $LOG ]]; then sed 's/^/program: /' "$LOG" >&2; fi
    chmod -R u+rwX "$WORK" || true  # A test may have shut a folder.
    rm -rf "$WORK"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Ends the test as skipped, for the reason given.
skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

# Whether this shell may change the owner of any file and pass over the modes of files, as root
# usually may.
has_power_over_files() {
    local powers
    powers=$(awk '$1 == "CapEff:" { print $2 }' /proc/self/status)
    (((16#$powers & 0xf) == 0xf))
}

# expect <command>...
expect() { "$@" || fail "$*"; }

# wait_for <command>...: until the command succeeds; gives up at once when the program has ended.
wait_for() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        if [[ -n $program_pid ]] && has_ended; then "$@" && return || fail "the program ended before: $*"; fi
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

# On this screen the window opens at 720 x 480, so its pixels are the game's.
start_display() {
    Xvfb -displayfd 3 -screen 0 1100x740x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
    display_pid=$!
    wait_for test -s "$WORK/display"
    export DISPLAY=:$(<"$WORK/display")
}

# find_window <title>: prints its id.
find_window() {
    xwininfo -int -name "$1" 2>/dev/null | awk '/Window id:/ { id = $4 } /IsViewable/ { print id; shown = 1 } END { exit !shown }'
}
has_window() { find_window "$1" >/dev/null; }
has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
not() { ! "$@"; }

# launch <title> <command>...: starts the program, and waits for its window and gives it the focus.
launch() {
    "${@:2}" >"$LOG" 2>&1 &
    program_pid=$!
    wait_for has_window "$1"
    WINDOW=$(find_window "$1")
    xdotool windowmove "$WINDOW" 0 0 windowfocus --sync "$WINDOW"
}

has_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# writes: how many writes the program has made so far, to the display or anywhere else.
writes() { awk '/^syscw:/ { print $2 }' "/proc/$program_pid/io"; }
writes_nothing_for_a_second() {
    local before
    before=$(writes)
    sleep 1
    [[ $(writes) == "$before" ]]
}

# descendants <pid>: every process that it has started, and theirs.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        descendants "$child"
    done
}
# have_ended <pid>...: none of them runs any more.
have_ended() {
    local pid
    for pid; do [[ $(ps -o stat= -p "$pid") != [^Z]* ]] || return 1; done
}

# Waits for the program to end by itself, and with success.
expect_exit() {
    wait_for has_ended
    wait "$program_pid" || fail "the program ended with status $?"
    program_pid=
}

# Closes the window as its close button would.
quit() {
    "$BIN/close-window" "$WINDOW"
    expect_exit
}

# logged <line>: the line is an extended regular expression.
logged() { grep -qxE -- "$1" "$LOG"; }

resize() { xdotool windowsize --sync "$WINDOW" "$1" "$2"; }
move() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

# An alert shades the whole game, so that nothing of the game has the faces of its buttons: the game's green for
# the first, orange for the others.
ALERT_FIRST=7FB93F
ALERT_OTHER=EDA03A

# alert_button <RRGGBB>: prints "x y", the middle of the open alert's button with that face.
alert_button() {
    local box
    box=$(xwd -silent -id "$WINDOW" | convert xwd:- -fill black +opaque "#$1" -format %@ info: 2>/dev/null)
    [[ $box =~ ^([1-9][0-9]*)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    echo $((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
}

# answer_alert <RRGGBB>: clicks the open alert's button with that face, once no button is lit by the pointer.
answer_alert() {
    move 0 0
    wait_for alert_button "$1" >/dev/null
    click $(alert_button "$1")
}

# ask_to_quit <key>: presses the mobile edition's back key, and waits for its question to shade the game.
ask_to_quit() {
    local corner
    corner=$(pixel 715 475)
    xdotool key "$1"
    wait_for not pixel_is 715 475 "$corner"
}

# screenshot <PNG file>
screenshot() { xwd -silent -id "$WINDOW" | convert xwd:- "$1"; }
# pixel <x> <y>: prints RRGGBB.
pixel() { xwd -silent -id "$WINDOW" | convert xwd:- -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tx1 | tr -d ' ' | tr a-f A-F; }
# pixel_is <x> <y> <RRGGBB>
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
