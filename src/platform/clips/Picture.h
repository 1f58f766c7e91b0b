#pragma once

#include <memory>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Pixels cropped to what is visible, with the place of their top-left corner.
struct Picture {
    std::shared_ptr<const Bitmap> bitmap;  ///< Null when nothing is visible.
    int x = 0;
    int y = 0;

    /// The visible part of a bitmap whose own corner lies at (x, y).
    static Picture cropped(Bitmap bitmap, int x, int y);

    PixelRect area() const {
        return bitmap ? PixelRect{x, y, bitmap->width(), bitmap->height()} : PixelRect{};
    }
};

}  // namespace platform
