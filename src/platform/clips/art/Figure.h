#pragma once

#include "platform/clips/art/Ink.h"

namespace platform::clips {

/// An oval or a rectangle with round corners. It is traced anew each time, as its size often moves.
struct Figure {
    bool isOval = false;
    Rect area;
    double radius = 0;
    Ink ink{};

    /// Outline included.
    Rect bounds() const;
    /// `alpha` fades the fill and the outline each on its own.
    void paint(Bitmap& target, const Matrix& matrix, double alpha) const;
    /// Clears every pixel outside it.
    void cut(Bitmap& target, const Matrix& matrix) const;
};

}  // namespace platform::clips
