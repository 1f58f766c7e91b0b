#pragma once

#include "platform/graphics/PackedBitmap.h"

namespace platform {

/// Lays the source, from (fromX, fromY) on, over `area` of the target eight pixels at a time, with the pixels
/// that pixman would give in about half its time. When `mirrored`, `fromX` counts from the source's right
/// edge. The caller has clipped the area. Answers false, having done nothing, for a blend mode other than the
/// normal one and on a processor without AVX2.
bool wideBlend(const Bitmap& source, int fromX, int fromY, bool mirrored, Bitmap& target,
               const PixelRect& area, const DrawOptions& options);
/// The same for the visible pixels of a packed picture; what lies between its runs stays as it was.
bool wideBlend(const PackedBitmap& source, int fromX, int fromY, bool mirrored, Bitmap& target,
               const PixelRect& area, const DrawOptions& options);

}  // namespace platform
