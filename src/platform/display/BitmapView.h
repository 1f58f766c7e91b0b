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

    /// For an owner that tells where it changes the bitmap, which it keeps opaque while it tells: the pixels
    /// of `area` may have changed, or any of them with none.
    void tellChange(const std::optional<PixelRect>& area);
    /// Where the bitmap may have changed since the last call, in its own pixels; none when that is not known,
    /// which it always is unless the owner tells.
    std::optional<PixelRect> takeChanges();

private:
    bool _isTold = false;
    std::optional<PixelRect> _changed;  ///< Since the last `takeChanges`.
};

}  // namespace platform
