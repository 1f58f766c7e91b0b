#pragma once

#include "platform/graphics/Bitmap.h"

namespace platform {

/// A halo behind a picture: its alpha, blurred by a box, multiplied by `strength`, and coloured.
struct Glow {
    Argb color = 0;  ///< Only the low 24 bits count.
    double alpha = 1;
    double blurX = 4;  ///< Width of the box in pixels.
    double blurY = 4;
    double strength = 2;
    int passes = 1;

    /// Pixels by which the halo outgrows the picture on each side.
    int reach() const;
    void applyTo(Bitmap& picture) const;
};

}  // namespace platform
