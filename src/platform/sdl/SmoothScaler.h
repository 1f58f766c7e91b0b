#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Scales a picture to another size, smoothly: each pixel weighs the four nearest of the source, with the
/// centres of pixels lined up and the edges held. On a processor with AVX2 it does so itself, by 1/128ths
/// exactly as SDL's own linear stretch does, in a third of the time that pixman takes; elsewhere pixman's
/// bilinear filter does, within a level of that. Rows can be scaled alone.
class SmoothScaler {
public:
    /// Whether this processor takes our own way; pixman scales on any other.
    static bool hasOwnWay();

    /// Scales `sourceWidth` × `sourceHeight` pixels to `width` × `height`; our own way only where it is
    /// taken.
    SmoothScaler(int sourceWidth, int sourceHeight, int width, int height, bool isOwn = hasOwnWay());

    bool fits(int sourceWidth, int sourceHeight, int width, int height) const {
        return sourceWidth == _sourceWidth && sourceHeight == _sourceHeight && width == _width &&
               height == static_cast<int>(_rows.size());
    }
    /// The target rows that show some of the source rows `rows`.
    RowSpan targetRows(RowSpan rows) const;
    /// Writes the target rows `rows` from `source`; the target's row 0 is at `target`, rows `pitch` pixels
    /// apart.
    void scale(const Bitmap& source, RowSpan rows, Pixel* target, int pitch);

    /// Eight target pixels scaled across at once, from the eight source pixels from `base` on where they lie
    /// among them, and -1 where they don't: which of those is each one's left neighbour, whose right one is
    /// the next, and their weights in 1/128ths, a byte each.
    struct Octet {
        static constexpr int PIXELS = 8;
        int base;
        std::array<std::int32_t, PIXELS> left;
        std::array<std::uint8_t, 8 * PIXELS> weights;
    };

private:
    /// Two neighbours, and the weight of the second in 1/128ths.
    struct Tap {
        int first;
        int second;
        std::int16_t weight;
    };
    /// A source row scaled across, four channels a pixel, 128 times each.
    struct Across {
        int row = -1;
        std::vector<std::int16_t> channels;
    };

    void makeOctets();
    void scaleOwn(const Bitmap& source, RowSpan rows, Pixel* target, int pitch);
    void scaleByPixman(const Bitmap& source, RowSpan rows, Pixel* target, int pitch) const;

    int _sourceWidth;
    int _sourceHeight;
    int _width;
    bool _isOwn;
    std::vector<int> _columns;  ///< The left neighbour of each.
    std::vector<Tap> _rows;
    std::vector<std::int16_t> _weights;  ///< For each column: its two neighbours' weights, four times.
    std::array<Across, 2> _across;
    std::vector<Octet> _octets;
};

}  // namespace platform
