/*
 * Compares each picture with a copy of the last one and narrows the difference to a single span of
 * rows.
 */
#include "platform/sdl/ShownPicture.h"

#include <algorithm>

namespace platform {

RowSpan ShownPicture::takeChanges(const Bitmap& picture, RowSpan mayDiffer) {
    const int width = picture.width();
    const auto pictureRow = [&](int y) { return picture.row(y).first(width); };
    const auto shownRow = [&](int y) { return std::span(_pixels).subspan(std::size_t(y) * width, width); };
    const auto isShown = [&](int y) { return std::ranges::equal(pictureRow(y), shownRow(y)); };

    RowSpan changed{0, picture.height()};
    if (_isKnown && width == _width && picture.height() == _height) {
        // If only rows 20 and 40 differ within 10 to 50, the span becomes 20 to 41, equal rows
        // between them included.
        changed = {std::max(mayDiffer.top, 0), std::min(mayDiffer.bottom, picture.height())};
        while (!changed.isEmpty() && isShown(changed.top)) ++changed.top;
        while (!changed.isEmpty() && isShown(changed.bottom - 1)) --changed.bottom;
    } else {
        _width = width;
        _height = picture.height();
        _pixels.resize(std::size_t(_width) * _height);
        _isKnown = true;
    }
    // Rows outside the span already match the copy, provided that `mayDiffer` was right.
    for (int y = changed.top; y < changed.bottom; ++y) std::ranges::copy(pictureRow(y), shownRow(y).begin());
    return changed;
}

}  // namespace platform
