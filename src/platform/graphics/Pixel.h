#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Numbers.h"

namespace platform {

/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;
/// 0xAARRGGBB with red, green and blue already multiplied by alpha, as bitmaps store it.
using Pixel = std::uint32_t;

constexpr Argb OPAQUE = 0xFF000000;

constexpr unsigned alphaOf(std::uint32_t color) {
    return color >> 24;
}

/// A share from 0 to 1 as 0 to 255.
constexpr unsigned toByte(double share) {
    return static_cast<unsigned>(std::clamp(toInt(share * 255 + 0.5), 0, 255));
}

/// Every channel times `factor` / 255, rounded.
constexpr Pixel scaled(Pixel pixel, unsigned factor) {
    const auto scalePair = [factor](std::uint32_t pair) {
        const std::uint32_t product = (pair & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    return top + scaled(bottom, 255 - alphaOf(top));
}

constexpr Pixel premultiplied(Argb color) {
    return scaled(color | OPAQUE, alphaOf(color));
}

constexpr Argb unpremultiplied(Pixel pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 255) return pixel;
    if (alpha == 0) return 0;
    const auto channel = [=](int shift) {
        return std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace platform
