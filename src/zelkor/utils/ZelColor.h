/*
 * Packs and unpacks colours by shifting eight-bit channels within a 32-bit value.
 */
#pragma once

#include <cstdint>

/// The sixteen basic colours as 0xRRGGBB, and the channels of 0xAARRGGBB values.
class ZelColor {
public:
    using Value = std::uint32_t;

    // These leave the top byte 0, so extractAlpha() gives 0 for each of them.
    static constexpr Value WHITE = 0xFFFFFF, SILVER = 0xC0C0C0, GRAY = 0x808080, BLACK = 0x000000;
    static constexpr Value RED = 0xFF0000, MAROON = 0x800000, YELLOW = 0xFFFF00, OLIVE = 0x808000;
    static constexpr Value LIME = 0x00FF00, GREEN = 0x008000, AQUA = 0x00FFFF, TEAL = 0x008080;
    static constexpr Value BLUE = 0x0000FF, NAVY = 0x000080, FUCHSIA = 0xFF00FF, PURPLE = 0x800080;

    static constexpr int extractAlpha(Value color) { return (color >> 24) & 255; }
    static constexpr int extractRed(Value color) { return (color >> 16) & 255; }
    // The shift drops the lower channels and the mask the higher ones: 0x80123456 becomes
    // 0x801234, then 0x34.
    static constexpr int extractGreen(Value color) { return (color >> 8) & 255; }
    static constexpr int extractBlue(Value color) { return color & 255; }

    /// A channel above 255 runs into the next.
    static constexpr Value combineRGB(Value r, Value g, Value b) { return r << 16 | g << 8 | b; }
    // For 255, 255, 128, 0 this gives 0xFFFF8000. Bits of the alpha above 255 are shifted out.
    static constexpr Value combineARGB(Value a, Value r, Value g, Value b) {
        return a << 24 | combineRGB(r, g, b);
    }
};
