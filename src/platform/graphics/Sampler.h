#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Reads a bitmap through an affine map, one row of the target at a time.
class Sampler {
public:
    /// `toSource` is finite and leads from the target's coordinates to the source's, which is not empty.
    Sampler(const Bitmap& source, const Matrix& toSource, bool smoothing);

    /// Fills `out` with what falls on the target from (x, y) to the right; transparent beside the source.
    void readRow(int x, int y, std::span<Pixel> out) const;

private:
    /// A source coordinate with 32 bits behind the point.
    using Fixed = std::int64_t;

    Pixel texel(int x, int y) const;
    Pixel interpolate(Fixed u, Fixed v) const;

    const Pixel* _pixels;
    int _width;
    int _height;
    Matrix _toSource;
    bool _smoothing;
    /// Slanted edges fade out over a pixel; upright ones stay hard, so that a stretched bar keeps its ends.
    bool _softEdges;
};

}  // namespace platform
