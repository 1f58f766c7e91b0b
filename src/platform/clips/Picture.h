#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Tells pictures apart without their pixels: equal keys give equal pictures, whose corners lie as far apart
/// as the keys' places.
struct PictureKey {
    std::uint64_t signature = 0;
    int x = 0;
    int y = 0;
};

/// Pixels cropped to what is visible, with the place of their top-left corner.
struct Picture {
    std::shared_ptr<const Bitmap> bitmap;  ///< Null when nothing is visible.
    int x = 0;
    int y = 0;

    /// The visible part of a bitmap whose own corner lies at (x, y).
    static Picture cropped(const Bitmap& bitmap, int x, int y);
    /// The same, cut out of the bitmap's own memory, which it keeps whole.
    static Picture cropped(Bitmap&& bitmap, int x, int y);

    PixelRect area() const {
        return bitmap ? PixelRect{x, y, bitmap->width(), bitmap->height()} : PixelRect{};
    }
};

}  // namespace platform
