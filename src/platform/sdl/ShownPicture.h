#pragma once

#include <limits>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Rows [top, bottom) of a picture; empty when top == bottom.
struct RowSpan {
    int top = 0;
    int bottom = 0;

    bool isEmpty() const { return top >= bottom; }
    bool operator==(const RowSpan&) const = default;
};

/// A copy of the picture that a window shows, to tell which rows of the next one are new.
class ShownPicture {
public:
    static constexpr RowSpan EVERY_ROW{0, std::numeric_limits<int>::max()};

    /// The rows in which `picture` differs from what is shown, which it then shows; every row after `forget`
    /// or when the size has changed. Only the rows from `mayDiffer` are compared, since the caller knows that
    /// the others are as they were. About a tenth of a millisecond for an unchanged 720 × 480 picture.
    RowSpan takeChanges(const Bitmap& picture, RowSpan mayDiffer = EVERY_ROW);
    /// What is on the screen is no longer known, as after an expose or a resize.
    void forget() { _isKnown = false; }

private:
    std::vector<Pixel> _pixels;  ///< Rows without gaps.
    int _width = 0;
    int _height = 0;
    bool _isKnown = false;
};

}  // namespace platform
