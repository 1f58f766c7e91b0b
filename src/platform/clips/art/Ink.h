#pragma once

#include <compare>

#include "platform/graphics/Bitmap.h"

namespace platform::clips {

/// How a text or a shape is filled and outlined. A clear colour paints nothing.
struct Ink {
    Argb fill = 0;
    Argb outline = 0;
    double line = 0;  ///< The outline's thickness in pixels; 0 when there is none.
    auto operator<=>(const Ink&) const = default;
};

}  // namespace platform::clips
