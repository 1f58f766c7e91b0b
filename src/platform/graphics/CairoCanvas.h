#pragma once

#include <cairo.h>

#include <memory>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// A Cairo context that draws straight on a bitmap, which must outlive it. Only for use inside `platform`.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& target);
    /// Draws through the matrix and inside the options' clip; nothing at all when the matrix has no inverse.
    CairoCanvas(Bitmap& target, const Matrix& matrix, const DrawOptions& options = {});

    cairo_t* get() const { return _context.get(); }
    operator cairo_t*() const { return get(); }

    /// Makes the colour, faded by `alpha`, the source.
    void setColor(Argb color, double alpha = 1) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// The bitmap's own pixels as a surface for Cairo to read; the bitmap must outlive it.
CairoSurface surfaceOf(const Bitmap& bitmap);
/// The same, to draw on.
CairoSurface surfaceOf(Bitmap& bitmap);

inline cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

}  // namespace platform
