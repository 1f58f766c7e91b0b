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

// With a pixel around it for smoothing; a map that is not finite or flattens the plane is left to the
// drawing.
std::optional<PixelRect> BitmapView::paintedArea(const Matrix& matrix) const {
    if (!bitmap) return PixelRect{};
    if (!matrix.inverted()) return std::nullopt;
    return PixelRect::around(matrix.apply(bitmap->rect().toRect())).grown(1);
}

}  // namespace platform
