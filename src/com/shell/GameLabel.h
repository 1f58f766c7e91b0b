#pragma once

#include <limits>

#include "zelkor/ZelLabel.h"

inline constexpr const char* GAME_FONT = "troika1";
inline constexpr platform::Glow LABEL_OUTLINE{.blurX = 4, .blurY = 4, .strength = 8};

/// White text in the game's font that stays centred on one x.
class GameLabel : public ZelLabel {
public:
    GameLabel(int size, double centerX, double top, std::optional<platform::Glow> outline = LABEL_OUTLINE);

    /// Pixels. A text that would be wider is set in smaller letters, on the same middle line.
    double maxWidth = std::numeric_limits<double>::infinity();

    void show(std::string_view text);
    void show(int number) { show(std::to_string(number)); }

private:
    int _size;
    double _centerX, _top;
};
