#include "com/shell/GameLabel.h"

GameLabel::GameLabel(int size, double centerX, double top, std::optional<platform::Glow> outline)
    : ZelLabel(GAME_FONT, size), _centerX(centerX) {
    y = top;
    if (outline) applyFilters({*outline});
}

void GameLabel::show(std::string_view text) {
    setText(text);
    reset(_centerX - width / 2, y);
}
