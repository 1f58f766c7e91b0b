#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/sdl/ShownPicture.h"

namespace platform {

/// Scales a picture to another size, smoothly: each pixel weighs the four nearest of the source by 1/128ths,
/// exactly as SDL's own linear stretch does, at a fraction of its cost. Rows can be scaled alone.
class SmoothScaler {
public:
    /// Ways of scaling, each giving the same pixels: with plain C++, or with vectors of 128 or 256 bits.
    enum class Path { PLAIN, SSE2, AVX2 };

    /// The paths that this processor can take, the fastest last.
    static std::vector<Path> paths();

    /// Scales `sourceWidth` × `sourceHeight` pixels to `width` × `height`, on `path`, which is one of
    /// `paths()`.
    SmoothScaler(int sourceWidth, int sourceHeight, int width, int height, Path path = paths().back());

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

    /// The source row, scaled across but not yet rounded: 128 times each channel.
    void scaleAcross(std::span<const Pixel> row, std::int16_t* across);
    void makeOctets();
    /// Writes a target row as wide as the source row.
    void copy(std::span<const Pixel> row, Pixel* out) const;
    /// Writes a target row from the two source rows scaled across that it lies between.
    void blend(const std::int16_t* upper, const std::int16_t* lower, std::int16_t weight, Pixel* out);

    int _sourceWidth;
    int _sourceHeight;
    int _width;
    Path _path;
    std::vector<int> _columns;  ///< The left neighbour of each.
    std::vector<Tap> _rows;
    /// A source row scaled across, four channels a pixel.
    struct Across {
        int row = -1;
        std::vector<std::int16_t> channels;
    };

    std::vector<std::int16_t> _weights;  ///< For each column: its two neighbours' weights, four times.
    std::vector<std::int16_t> _wide;     ///< The source row in 16 bits a channel, and a pixel of 0 after it.
    std::array<Across, 2> _across;
    std::vector<Octet> _octets;
};

}  // namespace platform
