# The developer tools, by real keys and pointer. Their text is not smoothed, so a colour tells a kind of line.
DATA=7EA460 RESULT=F1E590 OUTLINE=00FF00 CLOSE_ICON=FF7070

# shows <RRGGBB>: whether any pixel of the window has that colour.
shows() { [[ $(xwd -silent -id "$WINDOW" | convert xwd:- -alpha off -fill black +opaque "#$1" -format '%k' info:) == 2 ]]; }
lacks() { ! shows "$1"; }
enter() { xdotool type -- "$1" && xdotool key Return; }

test_the_developer_tools_answer() {
    launch "Zelkor sandbox" "$BIN/sandbox"
    wait_for pixel_is 590 140 FFEEC2
    xdotool key grave
    wait_for pixel_is 712 7 $CLOSE_ICON

    expect lacks $DATA
    enter -help
    wait_for shows $DATA
    enter -clear
    wait_for lacks $DATA
    expect lacks $RESULT
    enter "-gc pier"
    wait_for shows $RESULT

    # The monitor's close button goes where the monitor is dragged.
    expect pixel_is 162 231 $CLOSE_ICON
    xdotool mousemove --window "$WINDOW" 100 230 mousedown 1 mousemove --window "$WINDOW" 95 330 mouseup 1
    wait_for pixel_is 157 331 $CLOSE_ICON

    expect lacks $OUTLINE
    click 646 7
    wait_for shows $OUTLINE
    quit
}
