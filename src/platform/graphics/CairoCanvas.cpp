/*
 * Lets Cairo draw straight into a bitmap's memory, by wrapping its rows in a surface and opening a
 * context on that.
 */
#include "platform/graphics/CairoCanvas.h"

#include <utility>

namespace platform {

CairoSurface surfaceOf(const Bitmap& bitmap) {
    // An empty bitmap has no first row to point at, so Cairo gets a surface of its own without
    // pixels.
    if (bitmap.rect().isEmpty())
        return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0), cairo_surface_destroy};
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.row(0).data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                bitmap.stride() * static_cast<int>(sizeof(Pixel))),
            cairo_surface_destroy};
}

CairoSurface surfaceOf(Bitmap& bitmap) {
    if (!bitmap.rect().isEmpty()) bitmap.row(0);  // Takes a row to write, as the bitmap needs to be told.
    return surfaceOf(std::as_const(bitmap));
}

// The surface handle is dropped at once, but the context keeps its own reference to the surface.
CairoCanvas::CairoCanvas(Bitmap& target) : _context(cairo_create(surfaceOf(target).get()), cairo_destroy) {}

CairoCanvas::CairoCanvas(Bitmap& target, const Matrix& matrix, const DrawOptions& options)
    : CairoCanvas(target) {
    const bool drawable = matrix.inverted().has_value();
    const PixelRect open = drawable ? options.clipped(target.rect()) : PixelRect{};
    // The clip is in the target's pixels, so it has to be set before the matrix, which would
    // otherwise map the rectangle too. A matrix without an inverse would put the context into an
    // error state; it is left out, and the empty clip stops all drawing.
    cairo_rectangle(get(), open.x, open.y, open.width, open.height);
    cairo_clip(get());
    const cairo_matrix_t map = toCairo(matrix);
    if (drawable) cairo_set_matrix(get(), &map);
}

void CairoCanvas::setColor(Argb color, double alpha) const {
    const auto channel = [color](int shift) { return (color >> shift & 255) / 255.0; };
    cairo_set_source_rgba(get(), channel(16), channel(8), channel(0), channel(24) * alpha);
}

}  // namespace platform
