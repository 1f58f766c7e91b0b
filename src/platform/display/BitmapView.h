#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// Shows a bitmap, as it is at each repaint, from its top-left corner.
class BitmapView : public DisplayObject {
public:
    explicit BitmapView(std::shared_ptr<const Bitmap> shown = nullptr) : bitmap(std::move(shown)) {}

    std::shared_ptr<const Bitmap> bitmap;
    bool smoothing = false;

    Rect bounds() const override;
    PixelRect paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;

    /// For an owner that reports its damage, which keeps the bitmap opaque while it reports: the pixels of
    /// `area` may have changed, or any of them with none.
    void addDamage(const std::optional<PixelRect>& area);
    /// The damage since the last call, in the bitmap's own pixels; none when that is not known, which it
    /// always is unless the owner reports.
    std::optional<PixelRect> takeDamage();

private:
    bool _isReported = false;
    std::optional<PixelRect> _damage;  ///< Since the last `takeDamage`.
};

}  // namespace platform
