/*
 * Cuts bitmaps down to their visible pixels and moves the corner to match: with (3, 4) as the
 * first visible pixel, a bitmap at (10, 20) gives a picture at (13, 24).
 */
#include "platform/clips/Picture.h"

namespace platform {
namespace {

Picture copied(const Bitmap& bitmap, const PixelRect& visible, int x, int y) {
    if (visible.isEmpty()) return {};
    auto part = std::make_shared<Bitmap>(visible.width, visible.height);
    part->copy(bitmap, visible, 0, 0);
    return {std::move(part), x + visible.x, y + visible.y};
}

}  // namespace

Picture Picture::cropped(const Bitmap& bitmap, int x, int y) {
    return copied(bitmap, bitmap.visibleBounds(), x, y);
}

Picture Picture::cropped(Bitmap&& bitmap, int x, int y) {
    const PixelRect visible = bitmap.visibleBounds();
    if (visible.isEmpty()) return {};
    // `visible` was measured before this and still counts from the old corner, as the place below
    // needs.
    bitmap.crop(visible);
    return {std::make_shared<Bitmap>(std::move(bitmap)), x + visible.x, y + visible.y};
}

}  // namespace platform
