#include "platform/display/BitmapView.h"

namespace platform {

Rect BitmapView::bounds() const {
    return bitmap ? bitmap->rect().toRect() : Rect{};
}

void BitmapView::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    if (!bitmap) return;
    DrawOptions own = options;
    own.smoothing = smoothing;
    target.draw(*bitmap, matrix, own);
}

}  // namespace platform
