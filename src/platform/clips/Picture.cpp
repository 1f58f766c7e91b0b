#include "platform/clips/Picture.h"

namespace platform {

Picture Picture::cropped(const Bitmap& bitmap, int x, int y, PixelArena* arena) {
    const PixelRect visible = bitmap.visibleBounds();
    if (visible.isEmpty()) return {};
    auto part = std::make_shared<Bitmap>(arena ? arena->make(visible.width, visible.height)
                                               : Bitmap(visible.width, visible.height));
    part->copy(bitmap, visible, 0, 0);
    return {std::move(part), x + visible.x, y + visible.y};
}

}  // namespace platform
