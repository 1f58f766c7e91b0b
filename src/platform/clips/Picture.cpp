#include "platform/clips/Picture.h"

namespace platform {

Picture Picture::cropped(Bitmap bitmap, int x, int y) {
    const PixelRect visible = bitmap.visibleBounds();
    if (visible.isEmpty()) return {};
    if (visible == bitmap.rect()) return {std::make_shared<Bitmap>(std::move(bitmap)), x, y};
    auto part = std::make_shared<Bitmap>(visible.width, visible.height);
    part->copy(bitmap, visible, 0, 0);
    return {std::move(part), x + visible.x, y + visible.y};
}

}  // namespace platform
