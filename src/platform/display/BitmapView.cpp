#include "platform/display/BitmapView.h"

namespace platform {

Rect BitmapView::bounds() const {
    if (!bitmap) return {};
    return {0, 0, static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())};
}

void BitmapView::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    if (!bitmap) return;
    DrawOptions own = options;
    own.smoothing = smoothing;
    target.draw(*bitmap, matrix, own);
}

}  // namespace platform
