/*
 * Gives the graphics tests their named colours, odd numbers and ways to compare pictures, either
 * by colour within a tolerance or by the box around matching or differing pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ostream>

#include "platform/graphics/Bitmap.h"

namespace platform {

// Colours are 0xAARRGGBB, so 0xFF in the top byte makes these opaque.
constexpr Argb BLACK = 0xFF000000;
constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PixelRect.
inline void PrintTo(const PixelRect& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at " << area.x << ", " << area.y;
}

/// Allows for rounding in each channel.
inline testing::AssertionResult isNear(Argb actual, Argb expected) {
    // The channels become signed before subtraction, as an unsigned difference below zero would
    // wrap. 0x7F against 0x80 differs by 1 and passes; a difference of 3 fails.
    for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(static_cast<int>(actual >> shift & 255) - static_cast<int>(expected >> shift & 255)) >
            2) {
            return testing::AssertionFailure()
                   << (testing::Message() << std::hex << actual << " is not " << expected);
        }
    }
    return testing::AssertionSuccess();
}

/// The box around the pixels of exactly that colour.
inline PixelRect boundsOf(const Bitmap& picture, Argb color) {
    Bitmap matches(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == color) matches.setPixel(x, y, WHITE);
        }
    }
    return matches.visibleBounds();
}

/// The box around the pixels in which two pictures of the same size differ.
inline PixelRect differing(const Bitmap& a, const Bitmap& b) {
    // Stays empty when the pictures are equal. The loops follow the size of `a`, so `b` must be no
    // smaller.
    PixelRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.row(y)[x] != b.row(y)[x]) area = area.united({x, y, 1, 1});
        }
    }
    return area;
}

}  // namespace platform
