/*
 * Paints a shared bitmap and gathers the damage that its owner reports, where an empty optional
 * means unknown and outlasts later reports until the next take.
 */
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

// Before the first report, nothing is known of what came before.
void BitmapView::addDamage(const std::optional<PixelRect>& area) {
    _damage = _isReported && _damage && area ? std::optional(_damage->united(*area)) : std::nullopt;
    _isReported = true;
}

std::optional<PixelRect> BitmapView::takeDamage() {
    // After a report, the damage restarts as an empty box that later reports can grow.
    return std::exchange(_damage, _isReported ? std::optional(PixelRect{}) : std::nullopt);
}

}  // namespace platform
