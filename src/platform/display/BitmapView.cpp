#include "platform/display/BitmapView.h"

#include <utility>

namespace platform {

Rect BitmapView::bounds() const {
    return bitmap ? bitmap->rect().toRect() : Rect{};
}

PixelRect BitmapView::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    if (!bitmap) return {};
    DrawOptions own = options;
    own.smoothing = smoothing;
    return target.draw(*bitmap, matrix, own);
}

// Before the first word from the owner, nothing is known of what came before.
void BitmapView::tellChange(const std::optional<PixelRect>& area) {
    _changed = _isTold && _changed && area ? std::optional(_changed->united(*area)) : std::nullopt;
    _isTold = true;
}

std::optional<PixelRect> BitmapView::takeChanges() {
    return std::exchange(_changed, _isTold ? std::optional(PixelRect{}) : std::nullopt);
}

}  // namespace platform
