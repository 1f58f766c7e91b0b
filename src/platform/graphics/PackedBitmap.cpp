#include "platform/graphics/PackedBitmap.h"

#include <algorithm>
#include <functional>

namespace platform {
namespace {

/// Clear gaps narrower than this stay inside a run: they cost less as pixels than as a run of their own.
constexpr int NARROWEST_GAP = 4;

/// Calls `each(begin, end)` for each run of a row: visible at both ends, and with no wide clear gap.
template <class Each>
void findRuns(std::span<const Pixel> row, Each each) {
    const int width = static_cast<int>(row.size());
    int x = 0;
    while (x < width) {
        while (x < width && alphaOf(row[x]) == 0) ++x;
        if (x == width) return;
        const int begin = x;
        int end = x;
        while (x < width && x - end < NARROWEST_GAP) {
            if (alphaOf(row[x++]) != 0) end = x;
        }
        each(begin, end);
        x = end;
    }
}

}  // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : _width(bitmap.width()), _height(bitmap.height()) {
    std::size_t runCount = 0;
    std::size_t pixelCount = 0;
    for (int y = 0; y < _height; ++y) {
        findRuns(bitmap.row(y), [&](int begin, int end) {
            ++runCount;
            pixelCount += end - begin;
        });
    }

    _rows.reserve(_height + 1);
    _runs.reserve(runCount);
    _pixels.reserve(pixelCount);
    for (int y = 0; y < _height; ++y) {
        _rows.push_back(
            {static_cast<std::uint32_t>(_runs.size()), static_cast<std::uint32_t>(_pixels.size())});
        const auto row = bitmap.row(y);
        findRuns(row, [&](int begin, int end) {
            _runs.push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end)});
            _pixels.insert(_pixels.end(), row.begin() + begin, row.begin() + end);
        });
    }
    _rows.push_back({static_cast<std::uint32_t>(_runs.size()), static_cast<std::uint32_t>(_pixels.size())});
}

Argb PackedBitmap::pixel(int x, int y) const {
    if (!rect().contains(x, y)) return 0;
    Argb found = 0;
    forRunsWithin(y, x, x + 1, [&](int, int, const Pixel* pixel) { found = unpremultiplied(*pixel); });
    return found;
}

PixelRect PackedBitmap::visibleBounds() const {
    PixelRect bounds;
    for (int y = 0; y < _height; ++y) {
        const auto line = runs(y);
        if (!line.empty())
            bounds = bounds.united({line.front().begin, y, line.back().end - line.front().begin, 1});
    }
    return bounds;
}

Bitmap PackedBitmap::unpacked() const {
    Bitmap bitmap(_width, _height);
    bitmap.copy(*this, 0, 0);
    return bitmap;
}

std::size_t PackedBitmap::bytes() const {
    return sizeof(*this) + _rows.capacity() * sizeof(Row) + _runs.capacity() * sizeof(Run) +
           _pixels.capacity() * sizeof(Pixel);
}

std::size_t PackedBitmap::hash() const {
    std::size_t hash = std::hash<int>()(_width) ^ std::hash<int>()(_height) << 16 ^ _pixels.size() << 32;
    for (const Pixel pixel : _pixels) hash = (hash ^ pixel) * 0x100000001B3;
    return hash;
}

}  // namespace platform
