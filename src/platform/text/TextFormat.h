#pragma once

#include <string>

#include "platform/graphics/Pixel.h"

namespace platform {

enum class TextAlign { LEFT, RIGHT, CENTER, JUSTIFY };

struct TextFormat {
    std::string font;  ///< The name of a registered font; any other is drawn in the built-in one.
    int size = 12;     ///< The em, in pixels.
    Argb color = 0;    ///< Only the low 24 bits count.
    bool bold = false;
    TextAlign align = TextAlign::LEFT;
    int leading = 0;  ///< Extra pixels between lines.
    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
