/*
 * Reads a PNG held in memory into a bitmap and writes a bitmap to a PNG file, both through Cairo,
 * whose failure codes become exceptions here.
 */
#include <stdexcept>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CairoCanvas.h"

namespace platform {

namespace {

// The view behind `unread` loses from its front what each call hands out, so it marks where the
// next call goes on. A request for more than is left fails without copying anything.
cairo_status_t takeBytes(void* unread, unsigned char* out, unsigned count) {
    auto& bytes = *static_cast<std::string_view*>(unread);
    if (count > bytes.size()) return CAIRO_STATUS_READ_ERROR;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(out), count));
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap Bitmap::fromPng(std::string_view bytes) {
    const CairoSurface png(cairo_image_surface_create_from_png_stream(takeBytes, &bytes),
                           cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Not a PNG picture.");
    Bitmap bitmap(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    const CairoCanvas canvas(bitmap);
    // The new bitmap starts clear, so painting the picture over it leaves just the picture's
    // pixels.
    cairo_set_source_surface(canvas, png.get(), 0, 0);
    cairo_paint(canvas);
    return bitmap;
}

void Bitmap::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot write the picture '" + file.string() + "'.");
    }
}

}  // namespace platform
