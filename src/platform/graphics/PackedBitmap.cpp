#include "platform/graphics/PackedBitmap.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <type_traits>

namespace platform {
namespace {

using Run = PackedBitmap::Run;

/// Clear gaps narrower than this stay inside a run: blending a few clear pixels, which leaves what lies
/// beneath as it was, costs less time than starting another run, and little memory.
constexpr int NARROWEST_GAP = 16;
/// A stretch of one colour at least this long keeps that colour once.
constexpr int SHORTEST_SOLID = 32;
/// An opaque stretch at least this long is a run of its own, which covers what lies beneath it.
constexpr int SHORTEST_OPAQUE = 64;

/// Cuts a row into runs, and hands each to `each(run)`, from left to right.
template <class Each>
class RunFinder {
public:
    RunFinder(std::span<const Pixel> row, Each& each) : _row(row), _each(each) {}

    /// Runs that are visible at both ends, with no wide clear gap inside.
    void findVisible() {
        const int width = static_cast<int>(_row.size());
        int x = 0;
        while (x < width) {
            while (x < width && alphaOf(_row[x]) == 0) ++x;
            if (x == width) return;
            const int begin = x;
            int end = x;
            while (x < width && x - end < NARROWEST_GAP) {
                if (alphaOf(_row[x++]) != 0) end = x;
            }
            findSolid(begin, end);
            x = end;
        }
    }

private:
    void findSolid(int begin, int end) {
        int rest = begin;
        for (int x = begin; x < end;) {
            int same = x;
            while (same < end && _row[same] == _row[x]) ++same;
            if (same - x >= SHORTEST_SOLID) {
                findOpaque(rest, x);
                emit(x, same, true);
                rest = same;
            }
            x = same;
        }
        findOpaque(rest, end);
    }

    void findOpaque(int begin, int end) {
        int rest = begin;
        for (int x = begin; x < end;) {
            int opaque = x;
            while (opaque < end && alphaOf(_row[opaque]) == 255) ++opaque;
            if (opaque - x >= SHORTEST_OPAQUE) {
                emit(rest, x, false);
                emit(x, opaque, false);
                rest = opaque;
            }
            x = std::max(opaque, x + 1);
        }
        emit(rest, end, false);
    }

    void emit(int begin, int end, bool isSolid) {
        if (begin == end) return;
        const bool isOpaque = std::ranges::all_of(_row.subspan(begin, end - begin),
                                                  [](Pixel pixel) { return alphaOf(pixel) == 255; });
        _each(Run{static_cast<std::uint16_t>(begin), isOpaque, static_cast<std::uint16_t>(end), isSolid});
    }

    std::span<const Pixel> _row;
    Each& _each;
};

template <class Each>
void findRuns(std::span<const Pixel> row, Each each) {
    RunFinder<Each>(row, each).findVisible();
}

std::size_t pixelsOf(Run run) {
    return run.isSolid ? 1 : run.end - run.begin;
}

}  // namespace

bool PackedBitmap::findOpaqueWhole() const {
    for (int y = 0; y < _height; ++y) {
        int reached = 0;
        for (const Run run : runs(y)) {
            if (!run.isOpaque || run.begin != reached) return false;
            reached = run.end;
        }
        if (reached != _width) return false;
    }
    return true;
}

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : _width(bitmap.width()), _height(bitmap.height()) {
    // The rows are read once, for their runs; then the runs tell which pixels to keep.
    _rows.reserve(_height + 1);
    std::size_t pixelCount = 0;
    for (int y = 0; y < _height; ++y) {
        _rows.push_back({static_cast<std::uint32_t>(_runs.size()), static_cast<std::uint32_t>(pixelCount)});
        findRuns(bitmap.row(y), [&](Run run) {
            _runs.push_back(run);
            pixelCount += pixelsOf(run);
        });
    }
    _rows.push_back({static_cast<std::uint32_t>(_runs.size()), static_cast<std::uint32_t>(pixelCount)});
    _runs.shrink_to_fit();

    _pixels.reserve(pixelCount);
    for (int y = 0; y < _height; ++y) {
        const auto row = bitmap.row(y);
        for (const Run run : runs(y)) {
            _pixels.insert(_pixels.end(), row.begin() + run.begin, row.begin() + run.begin + pixelsOf(run));
        }
    }
    _isOpaqueWhole = findOpaqueWhole();
}

Argb PackedBitmap::pixel(int x, int y) const {
    if (!rect().contains(x, y)) return 0;
    Argb found = 0;
    forRunsWithin(y, x, x + 1, [&](Run, const Pixel* pixel) { found = unpremultiplied(*pixel); });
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

// A solid run keeps one pixel, so the pixels alone do not tell bars of different lengths apart: the runs and
// the rows that they lie in are hashed as well, byte for byte, which are their fields and nothing more.
std::size_t PackedBitmap::hash() const {
    static_assert(std::has_unique_object_representations_v<Row> &&
                  std::has_unique_object_representations_v<Run>);
    const auto bytesOf = [](const auto& items) {
        return std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]));
    };
    std::size_t hash = std::hash<int>()(_width) ^ std::hash<int>()(_height) << 16;
    for (const std::string_view part : {bytesOf(_rows), bytesOf(_runs), bytesOf(_pixels)})
        hash = hash * 31 + std::hash<std::string_view>()(part);
    return hash;
}

}  // namespace platform
