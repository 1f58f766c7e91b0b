/*
 * Keeps its text centred by measuring it after each change and placing it again.
 */
#include "com/shell/GameLabel.h"

GameLabel::GameLabel(int size, double centerX, double top, std::optional<platform::Glow> outline)
    : ZelLabel(GAME_FONT, size), _size(size), _centerX(centerX), _top(top) {
    if (outline) applyFilters({*outline});
}

void GameLabel::show(std::string_view text) {
    if (text == ZelLabel::text()) return;
    setText(text);
    const double fullHeight = height;
    // Starts near the fitting size: 150 pixels at size 30 with 100 allowed begins at 20.
    for (int size = toInt(_size * maxWidth / width); width > maxWidth && size > 0; --size) setFontSize(size);
    reset(_centerX - width / 2, _top + (fullHeight - height) / 2);
}
