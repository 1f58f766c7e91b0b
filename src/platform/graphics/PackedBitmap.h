#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// A still picture kept as the runs of its visible pixels, row by row: what is clear around and between them
/// costs nothing to keep or to draw, and a long stretch of one colour keeps that colour once. It never
/// changes once made.
class PackedBitmap {
public:
    /// Columns `begin` up to `end` of a row; their pixels follow those of the runs before them.
    struct Run {
        std::uint16_t begin : 15;
        std::uint16_t isOpaque : 1;  ///< Every pixel of it is.
        std::uint16_t end : 15;
        std::uint16_t isSolid : 1;  ///< One pixel, kept once, stands for all of them.
        bool operator==(const Run&) const = default;
    };

    /// Keeps the visible pixels of the bitmap, and its size.
    explicit PackedBitmap(const Bitmap& bitmap);

    int width() const { return _width; }
    int height() const { return _height; }
    PixelRect rect() const { return {0, 0, _width, _height}; }

    /// Not premultiplied; 0 outside the picture.
    Argb pixel(int x, int y) const;
    /// The box around every pixel whose alpha is not 0; all zeros when there is none.
    PixelRect visibleBounds() const;
    /// The whole picture again.
    Bitmap unpacked() const;
    /// The memory that it keeps, in bytes.
    std::size_t bytes() const;
    /// Of the pixels and where they lie: equal pictures hash alike, and others most likely not.
    std::size_t hash() const;
    /// Tells this picture, as it is now, from every other and from what it was before being assigned.
    std::uint64_t serial() const { return _serial.number; }
    /// Whether every pixel is opaque.
    bool isOpaqueWhole() const { return _isOpaqueWhole; }

    /// The runs of row `y`, from left to right.
    std::span<const Run> runs(int y) const {
        return std::span(_runs).subspan(_rows[y].firstRun, _rows[y + 1].firstRun - _rows[y].firstRun);
    }
    /// Premultiplied: the pixels of the runs of row `y`, one run after the other.
    const Pixel* pixels(int y) const { return _pixels.data() + _rows[y].firstPixel; }

    /// Calls `each(part, pixels)` for the `part` of each run of row `y` between columns `from` and `to`, with
    /// its first pixel, or its one pixel if solid.
    template <class Each>
    void forRunsWithin(int y, int from, int to, Each each) const {
        const Pixel* first = pixels(y);
        for (const Run run : runs(y)) {
            if (const auto [part, pixels] = cut(run, first, from, to); part.begin < part.end)
                each(part, pixels);
            first += run.isSolid ? 1 : run.end - run.begin;
        }
    }

    /// The part of a run, whose pixels start at `first`, between columns `from` and `to`, and the pixel that
    /// it starts with; the part is empty when they do not meet.
    static std::pair<Run, const Pixel*> cut(Run run, const Pixel* first, int from, int to) {
        const int begin = std::max<int>(run.begin, from);
        const int end = std::min<int>(run.end, to);
        if (begin >= end) return {Run{}, first};
        if (!run.isSolid) first += begin - run.begin;
        run.begin = begin;
        run.end = end;
        return {run, first};
    }

    bool operator==(const PackedBitmap&) const = default;

private:
    /// A number of its own for each object and each assignment; it takes no part in comparing pictures.
    struct Serial {
        std::uint64_t number = next();

        Serial() = default;
        Serial(const Serial&) {}
        Serial& operator=(const Serial&) {
            number = next();
            return *this;
        }
        bool operator==(const Serial&) const { return true; }
        static std::uint64_t next() {
            static std::atomic<std::uint64_t> last{0};
            return ++last;
        }
    };

    bool findOpaqueWhole() const;

    struct Row {
        std::uint32_t firstRun;
        std::uint32_t firstPixel;
        bool operator==(const Row&) const = default;
    };

    int _width;
    int _height;
    std::vector<Row> _rows;  ///< One more than there are rows, which ends the last.
    std::vector<Run> _runs;
    std::vector<Pixel> _pixels;
    bool _isOpaqueWhole;
    Serial _serial;
};

}  // namespace platform
