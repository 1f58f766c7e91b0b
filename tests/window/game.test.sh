# The real programs, clicked through from the title screen. A screen is told by a pixel of one of its buttons.
SAVE=$XDG_DATA_HOME/gravenfall/gravenfalllocal1.json
GO_GREEN=7FB93F

test_clicks_lead_from_the_menu_into_a_battle() {
    cd /
    launch Gravenfall "$BIN/gravenfall"
    wait_for pixel_is 285 440 $GO_GREEN
    click 360 432
    wait_for pixel_is 22 405 $GO_GREEN
    expect test -s "$SAVE"
    click 105 398
    # The tutorial's OK button.
    wait_for pixel_is 300 388 $GO_GREEN
    quit
}

test_the_mobile_shell_runs_the_game_stretched() {
    launch Gravenfall "$BIN/gravenfall-mobile"
    resize 1080 480
    wait_for pixel_is 428 440 $GO_GREEN
    click 660 432
    wait_for pixel_is 33 405 $GO_GREEN
    expect test -s "$SAVE"
    quit
}
