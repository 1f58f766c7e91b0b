#pragma once

#include <pixman.h>

#include <memory>

#include "platform/graphics/Bitmap.h"

namespace platform {

struct ImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

/// A pixman image over rows that follow each other without a gap; they must outlive it.
Image wrapPixels(Pixel* pixels, int width, int height);

/// Lays the source, from (sourceX, sourceY) on, over `area` of the target. The caller has clipped it.
void composite(pixman_image_t* source, int sourceX, int sourceY, pixman_image_t* target,
               const PixelRect& area, const DrawOptions& options);

/// Multiplies each channel in `area` by the same channel of `factors` / 255.
void multiplyChannels(pixman_image_t* target, const PixelRect& area, Pixel factors);

}  // namespace platform
