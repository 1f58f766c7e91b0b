# What the measurements of the real window share: a display of their own under Xvfb, and the pixels of the game's
# window. Source it with SCREEN set to the display's size; it sets WORK, a fresh folder removed at the end, and
# ends the game whose process is game_pid.
WORK=$(mktemp -d)
display_pid=
game_pid=
clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap clean_up EXIT

Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
display_pid=$!
until [[ -s $WORK/display ]]; do sleep 0.05; done
export DISPLAY=:$(<"$WORK/display")
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_RENDER_DRIVER SDL_VIDEODRIVER

GO_GREEN=7FB93F
window=
# pixel <x> <y>: RRGGBB of the window's pixel.
pixel() { xwd -silent -id "$window" | convert xwd:- -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tx1 | tr -d ' ' | tr a-f A-F; }
wait_for_pixel() {
    local deadline=$((SECONDS + 60))
    until [[ $(pixel "$1" "$2") == "$3" ]]; do
        ((SECONDS < deadline)) || { echo "no $3 at $1, $2" >&2; return 1; }
        sleep 0.02
    done
}
# shot <name>: with SHOTS set to a folder, keeps a screenshot of the window there.
shot() { [[ -z ${SHOTS:-} ]] || xwd -silent -id "$window" | convert xwd:- "$SHOTS/$1.png"; }
