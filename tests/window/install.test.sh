# The game as installed: the mobile edition beside the desktop one, with its module where it looks for it.
GO_GREEN=7FB93F

test_the_installed_mobile_edition_runs_the_game() {
    cmake --install "$BIN/.." --prefix "$WORK/usr" >/dev/null
    expect test -s "$WORK/usr/share/icons/hicolor/scalable/apps/gravenfall.svg"
    cd /
    launch Gravenfall "$WORK/usr/bin/gravenfall-mobile"
    wait_for pixel_is 285 440 $GO_GREEN
    quit
}
