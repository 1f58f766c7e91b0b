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
    void paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;
    std::optional<PixelRect> paintedArea(const Matrix& matrix) const override;
};

}  // namespace platform
