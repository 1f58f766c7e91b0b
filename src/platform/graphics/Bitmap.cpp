/*
 * Holds a picture as rows of premultiplied pixels and copies, blends, draws, merges and measures
 * it, while colours come in and go out unpremultiplied. Transfers first cut the wanted area to
 * both bitmaps, so callers may ask for areas that reach outside. Drawing takes one of two ways: a
 * snapped shift or mirror moves whole pixels, through `wideBlend` or else pixman, and any other
 * map is resampled tile by tile. The boxes and matrices given out beforehand rest on the same
 * tests as the drawing itself, so they agree with what it writes.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/Numbers.h"
#include "platform/graphics/Compositor.h"
#include "platform/graphics/PackedBitmap.h"
#include "platform/graphics/Sampler.h"
#include "platform/graphics/WideBlend.h"

namespace platform {

namespace {

constexpr int LONGEST_SIDE = 32767;

// Runs before the sides are multiplied or memory is taken, so an overlong side throws with nothing
// allocated; a negative one counts as 0.
int checkedSide(int length) {
    if (length > LONGEST_SIDE) throw std::length_error("A bitmap cannot be that large.");
    return std::max(length, 0);
}

/// What is left of a transfer once both bitmaps have cut it.
struct Transfer {
    PixelRect to;
    int fromX = 0;
    int fromY = 0;

    // `x` and `y` say where the corner of the uncut `area` lands, so whatever is cut off at the
    // left or top shifts the rest. With `area.x` 2, width 6 and `x` -3, the target keeps its
    // columns 0 to 2 and `fromX` becomes 2 + 3 = 5. The sums are made in double, as two extreme
    // ints could overflow.
    Transfer(const PixelRect& source, const PixelRect& area, const PixelRect& target, int x, int y) {
        const PixelRect from = area.intersected(source);
        const int left = toInt(static_cast<double>(x) + from.x - area.x);
        const int top = toInt(static_cast<double>(y) + from.y - area.y);
        to = PixelRect{left, top, from.width, from.height}.intersected(target);
        if (to.isEmpty()) return;
        fromX = from.x + (to.x - left);
        fromY = from.y + (to.y - top);
    }

    // `line` counts from the top of the cut area here and in `targetRow`, so the same number gives
    // matching rows of equal length.
    std::span<const Pixel> sourceRow(const Bitmap& source, int line) const {
        return source.row(fromY + line).subspan(fromX, to.width);
    }
    std::span<Pixel> targetRow(Bitmap& target, int line) const {
        return target.row(to.y + line).subspan(to.x, to.width);
    }
};

/// A piece of a mirrored or resampled picture on its way to the target; small enough to stay in the cache.
struct Tile {
    static constexpr int WIDTH = 256;
    static constexpr int HEIGHT = 24;

    std::array<Pixel, WIDTH * HEIGHT> pixels{};
    // Refers to the array above, which must therefore be declared first, and the tile must stay
    // where it was built.
    Image image = wrapPixels(pixels.data(), WIDTH, HEIGHT);
};

// One for each thread, reused without clearing: a row reader has to write its whole span, and must
// not itself composite through the tile.
Tile& sharedTile() {
    thread_local Tile tile;
    return tile;
}

/// Lays over the `written` part of `area` of the target the rows that `readRow(x, y, out)` makes. A row is
/// read from the left of its tile of `area` on, since a resampled pixel depends on where its row began.
template <class RowReader>
void compositeRows(pixman_image_t* target, const PixelRect& area, const PixelRect& written,
                   const DrawOptions& options, RowReader readRow) {
    Tile& tile = sharedTile();
    for (int y = area.y; y < area.bottom(); y += Tile::HEIGHT) {
        for (int x = area.x; x < area.right(); x += Tile::WIDTH) {
            const PixelRect piece = area.intersected({x, y, Tile::WIDTH, Tile::HEIGHT}).intersected(written);
            if (piece.isEmpty()) continue;
            for (int line = 0; line < piece.height; ++line) {
                readRow(x, piece.y + line,
                        std::span(tile.pixels).subspan(line * Tile::WIDTH, piece.right() - x));
            }
            // Rows were read from `x`, so the columns before the piece are skipped here. With
            // `area` starting at 10 and `written` running from 30 to 100, each row reads 90 pixels
            // and the first 20 are left out. Vertically the piece starts at the tile's first row,
            // hence the 0.
            composite(tile.image.get(), piece.x - x, 0, target, piece, options);
        }
    }
}

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a picture moving across the
// origin steps evenly; `std::round` would give -3.
int nearestPixel(double coordinate) {
    return toInt(std::floor(coordinate + 0.5));
}

// The offset may be fractional, as it is rounded later. A picture flipped upside down does not
// count and is resampled.
bool keepsPixelGrid(const Matrix& matrix) {
    return std::abs(matrix.a) == 1 && matrix.b == 0 && matrix.c == 0 && matrix.d == 1;
}

/// Whether drawing through the map can show anything.
bool showsAny(const PixelRect& source, const Matrix& matrix, const DrawOptions& options) {
    // `draw` dereferences the inverse on the strength of this test.
    return !source.isEmpty() && matrix.inverted() && toByte(options.alpha) != 0;
}

/// Where a source with this box lands when the map is a plain shift or mirror; nothing for any other map.
std::optional<Transfer> onGrid(const PixelRect& source, const Matrix& matrix, const DrawOptions& options,
                               const PixelRect& target) {
    if (!options.snap || !keepsPixelGrid(matrix)) return {};
    // For a mirror, too, the box's left edge is what gets rounded: with `a` -1, `tx` 10 and a
    // width of 4 it is 6. `fromX` then counts columns of the mirrored picture, from the source's
    // right end.
    const Rect landing = matrix.apply(source.toRect());
    return Transfer(source, source, options.clipped(target), nearestPixel(landing.x),
                    nearestPixel(landing.y));
}

/// Where a resampled picture lands, with a rim of a pixel, within the target and the clip but not `within`:
/// its rows are read from the left of this on.
PixelRect resampledArea(const PixelRect& target, const PixelRect& source, const Matrix& matrix,
                        const DrawOptions& options) {
    // The rim is half a pixel of the source on each side, so it grows with the scale: at four
    // times the size it is two target pixels wide.
    const Rect withRim = matrix.apply(Rect{-0.5, -0.5, source.width + 1.0, source.height + 1.0});
    const PixelRect open = options.clip ? target.intersected(*options.clip) : target;
    return PixelRect::around(withRim).intersected(open);
}

bool areOpaque(std::span<const Pixel> pixels) {
    // A single alpha bit missing anywhere stays missing in `common`, so 255 and 254 leave 254 and
    // fail. An empty span counts as opaque.
    Pixel common = OPAQUE;
    for (const Pixel pixel : pixels) common &= pixel;
    return common == OPAQUE;
}

/// The merge that a mask makes in every frame; in runs, so that a rounded corner slows only its own.
void takeColors(std::span<const Pixel> source, std::span<Pixel> own) {
    constexpr size_t RUN = 64;
    for (size_t start = 0; start < own.size(); start += RUN) {
        const auto from = source.subspan(start, std::min(RUN, own.size() - start));
        const auto to = own.subspan(start, from.size());
        if (areOpaque(from) && areOpaque(to)) {
            std::ranges::copy(from, to.begin());
        } else {
            std::ranges::transform(from, to, to.begin(), [](Pixel color, Pixel shape) {
                // The source gives only its colour, and the alpha stays the target's own. A source
                // red of 128 under alpha 128 is a full 255; over an own alpha of 64 it is stored
                // as 64.
                return scaled(unpremultiplied(color) | OPAQUE, alphaOf(shape));
            });
        }
    }
}

// Mixes unpremultiplied values, so that a pixel's alpha does not weigh its colour a second time. A
// share of 0.25 between 200 from the source and 100 of its own gives 50 + 75 = 125.
void mixChannels(std::span<const Pixel> source, std::span<Pixel> own, const ColorTransform& shares) {
    std::ranges::transform(source, own, own.begin(), [&](Pixel a, Pixel b) {
        const auto channel = [from = unpremultiplied(a), to = unpremultiplied(b)](int shift, double share) {
            return toByte(((from >> shift & 255) * share + (to >> shift & 255) * (1 - share)) / 255) << shift;
        };
        return premultiplied(channel(24, shares.alpha) | channel(16, shares.red) | channel(8, shares.green) |
                             channel(0, shares.blue));
    });
}

}  // namespace

// Gives the box that `draw` will write, without touching a pixel. For a resampled picture it
// includes the rim, so some pixels in it may stay as they were.
PixelRect drawnArea(const PixelRect& target, const PixelRect& source, const Matrix& matrix,
                    const DrawOptions& options) {
    if (!showsAny(source, matrix, options)) return {};
    if (const auto transfer = onGrid(source, matrix, options, target)) return transfer->to;
    return resampledArea(target, source, matrix, options).intersected(options.clipped(target));
}

Matrix drawnMatrix(const PixelRect& source, const Matrix& matrix, const DrawOptions& options) {
    if (!options.snap || !keepsPixelGrid(matrix) || !showsAny(source, matrix, options)) return matrix;
    // Whole numbers all the way, so that the picture lands exactly on the pixel that it snapped to.
    Matrix snapped = matrix;
    snapped.tx = snapped.ty = 0;
    const Rect unmoved = snapped.apply(source.toRect());
    const Rect landing = matrix.apply(source.toRect());
    // Rounds the landing edge just as `onGrid` does. For a mirror of width 4 with `tx` 10.4, the
    // edge lands at 6.4 and snaps to 6, and it lies at -4 unmoved, so `tx` becomes 10.
    snapped.tx = nearestPixel(landing.x) - unmoved.x;
    snapped.ty = nearestPixel(landing.y) - unmoved.y;
    return snapped;
}

// The order of the fields matters: the checked sides size the memory, `data` spans it, and `image`
// wraps `data`. Whoever changes the memory or the sides must renew the later ones, as `reshape`
// does.
struct Bitmap::Pixels {
    int width;
    int height;
    std::shared_ptr<Pixel[]> memory;
    std::span<Pixel> data{memory.get(), static_cast<size_t>(width) * height};
    // In pixels. It stays when the bitmap shrinks, so that growing back needs no new memory.
    std::size_t capacity = data.size();
    Image image = wrapPixels(data.data(), width, height);

    /// Without `given` memory its pixels are still to be written.
    Pixels(int columns, int rows, std::shared_ptr<Pixel[]> given = nullptr)
        : width(checkedSide(columns)),
          height(checkedSide(rows)),
          memory(given ? std::move(given)
                       : std::shared_ptr<Pixel[]>(new Pixel[static_cast<size_t>(width) * height])) {}
};

Bitmap::Bitmap(int width, int height, Argb fill) : _pixels(std::make_unique<Pixels>(width, height)) {
    std::ranges::fill(_pixels->data, premultiplied(fill));
}

// Shares the memory instead of copying it, so changes by its other holders show here and the other
// way round. It must hold `width * height` pixels, with no gap between rows.
Bitmap::Bitmap(std::shared_ptr<Pixel[]> memory, int width, int height)
    : _pixels(std::make_unique<Pixels>(width, height, std::move(memory))) {}

// The copy gets memory of its own even where the other bitmap shares its memory; the self-drawing
// cases below rely on that.
Bitmap::Bitmap(const Bitmap& other) : _pixels(std::make_unique<Pixels>(other.width(), other.height())) {
    std::ranges::copy(other._pixels->data, _pixels->data.begin());
}

// A bitmap that has been moved from has no pixels behind it, not even a width: it may only be
// assigned to or destroyed.
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;
Bitmap::~Bitmap() = default;

int Bitmap::width() const {
    return _pixels->width;
}
int Bitmap::height() const {
    return _pixels->height;
}
// In pixels. Rows lie without gaps, which `crop` and the copying and comparing of `data` as one
// run depend on.
int Bitmap::stride() const {
    return _pixels->width;
}

// Does not check `y`, which must be from 0 to `height() - 1`.
std::span<Pixel> Bitmap::row(int y) {
    return _pixels->data.subspan(static_cast<size_t>(y) * stride(), width());
}

std::span<const Pixel> Bitmap::row(int y) const {
    return _pixels->data.subspan(static_cast<size_t>(y) * stride(), width());
}

bool Bitmap::operator==(const Bitmap& other) const {
    return rect() == other.rect() && std::ranges::equal(_pixels->data, other._pixels->data);
}

Argb Bitmap::pixel(int x, int y) const {
    return rect().contains(x, y) ? unpremultiplied(row(y)[x]) : 0;
}

// Premultiplying loses colour at low alpha: red 100 under alpha 1 is stored as 0 and reads back as
// 0.
void Bitmap::setPixel(int x, int y, Argb color) {
    if (rect().contains(x, y)) row(y)[x] = premultiplied(color);
}

// A fully transparent pixel stays so and cannot remember the colour. Outside the bitmap nothing
// happens, as `setPixel` ignores it.
void Bitmap::setRgb(int x, int y, Argb color) {
    setPixel(x, y, (pixel(x, y) & OPAQUE) | (color & ~OPAQUE));
}

// Replaces the pixels, alpha included, and blends nothing.
void Bitmap::fill(const PixelRect& area, Argb color) {
    const PixelRect inside = area.intersected(rect());
    const Pixel value = premultiplied(color);
    for (int y = inside.y; y < inside.bottom(); ++y)
        std::ranges::fill(row(y).subspan(inside.x, inside.width), value);
}

void Bitmap::copy(const Bitmap& source, const PixelRect& area, int x, int y) {
    const Transfer transfer(source.rect(), area, rect(), x, y);
    const int lines = transfer.to.height;
    // Within one bitmap, rows that move down go last row first: moving rows 0 to 9 down by one
    // from the top would overwrite row 1 before it was read. Overlap inside a row is left to
    // `memmove`.
    const bool bottomFirst = &source == this && transfer.to.y > transfer.fromY;
    for (int i = 0; i < lines; ++i) {
        const int line = bottomFirst ? lines - 1 - i : i;
        const auto from = transfer.sourceRow(source, line);
        std::memmove(transfer.targetRow(*this, line).data(), from.data(), from.size_bytes());
    }
}

// The area is not cut, so it must lie inside the bitmap.
void Bitmap::crop(const PixelRect& area) {
    if (area == rect()) return;
    // Each row moves to a place before its own, so none is overwritten before it has moved.
    for (int y = 0; y < area.height; ++y) {
        // `row` still counts in the old width, so the reshaping must wait until after the loop.
        // Cropping a width of 10 to 4 columns at 3, 2 moves pixels 23 on to 0, then 33 on to 4.
        std::memmove(_pixels->memory.get() + static_cast<std::size_t>(y) * area.width,
                     row(area.y + y).data() + area.x, sizeof(Pixel) * area.width);
    }
    reshape(area.width, area.height);
}

void Bitmap::blend(const Bitmap& source, const PixelRect& area, int x, int y, double alpha) {
    // A copy stands in as the source, so that no pixel is read after it has been blended.
    if (&source == this) return blend(Bitmap(source), area, x, y, alpha);
    const Transfer transfer(source.rect(), area, rect(), x, y);
    composite(source._pixels->image.get(), transfer.fromX, transfer.fromY, _pixels->image.get(), transfer.to,
              {.alpha = alpha});
}

PixelRect Bitmap::draw(const Bitmap& source, const Matrix& matrix, const DrawOptions& options) {
    if (&source == this) return draw(Bitmap(source), matrix, options);
    const PixelRect area = drawnArea(rect(), source.rect(), matrix, options);
    if (area.isEmpty()) return area;
    pixman_image_t* target = _pixels->image.get();
    // Its `to` is the same box as `area`; what is needed from it is where to begin in the source.
    const auto transfer = onGrid(source.rect(), matrix, options, rect());
    if (!transfer) {
        const Sampler sampler(source, *matrix.inverted(), options.smoothing);
        // The full landing sets where rows begin and `area` what is written, so repainting a part
        // gives the same pixels as painting the whole.
        compositeRows(target, resampledArea(rect(), source.rect(), matrix, options), area, options,
                      [&](int x, int y, std::span<Pixel> out) { sampler.readRow(x, y, out); });
        return area;
    }
    // Returns true when it has done the drawing; otherwise the same area goes through pixman
    // below.
    if (wideBlend(source, transfer->fromX, transfer->fromY, matrix.a < 0, *this, area, options)) return area;
    if (matrix.a > 0) {
        composite(source._pixels->image.get(), transfer->fromX, transfer->fromY, target, area, options);
        return area;
    }
    compositeRows(target, area, area, options, [&](int x, int y, std::span<Pixel> out) {
        const auto line = source.row(transfer->fromY + y - area.y);
        // Reads the row from its right end. A source 4 wide that lands at 6 but is clipped to
        // start at 8 has `fromX` 2, so target column 8 takes source column 1.
        std::copy_n(line.rbegin() + transfer->fromX + (x - area.x), out.size(), out.begin());
    });
    return area;
}

PixelRect Bitmap::draw(const PackedBitmap& source, const Matrix& matrix, const DrawOptions& options) {
    const PixelRect area = drawnArea(rect(), source.rect(), matrix, options);
    if (area.isEmpty()) return area;
    const auto transfer = onGrid(source.rect(), matrix, options, rect());
    if (transfer && wideBlend(source, transfer->fromX, transfer->fromY, matrix.a < 0, *this, area, options))
        return area;
    // Kept by each thread between calls, with the memory of the largest picture so far. `reshape`
    // leaves old pixels in it, but the copy that follows writes each row in full.
    thread_local Bitmap unpacked(0, 0);
    unpacked.reshape(source.width(), source.height());
    unpacked.copy(source, 0, 0);
    return draw(unpacked, matrix, options);
}

// Does not keep the picture: the old pixels are either dropped or run on in rows of the new width.
// `crop` uses the latter, having packed its rows beforehand.
void Bitmap::reshape(int width, int height) {
    Pixels& own = *_pixels;
    if (own.width == width && own.height == height) return;
    // Throws for an overlong side before a field has changed.
    const std::size_t count = static_cast<std::size_t>(checkedSide(width)) * checkedSide(height);
    if (count > own.capacity) {
        own.memory.reset(new Pixel[count]);
        own.capacity = count;
    }
    own.width = width;
    own.height = height;
    own.data = {own.memory.get(), count};
    // The old image still holds the former address and sides, so it is replaced even when the
    // memory stays.
    own.image = wrapPixels(own.memory.get(), width, height);
}

void Bitmap::copy(const PackedBitmap& source, int x, int y) {
    const Transfer transfer(source.rect(), source.rect(), rect(), x, y);
    const int from = transfer.fromX;
    for (int line = 0; line < transfer.to.height; ++line) {
        const auto row = transfer.targetRow(*this, line);
        // Columns that no run covers must end up transparent, not keep what the target had.
        std::ranges::fill(row, 0);
        source.forRunsWithin(transfer.fromY + line, from, from + transfer.to.width,
                             [&](PackedBitmap::Run run, const Pixel* pixels) {
                                 // Runs count in source columns and must come cut to the range
                                 // asked for. With `from` 5, a run from 8 to 12 fills 4 pixels at
                                 // place 3.
                                 const auto place = row.subspan(run.begin - from, run.end - run.begin);
                                 if (run.isSolid) {
                                     std::ranges::fill(place, *pixels);
                                 } else {
                                     std::copy_n(pixels, place.size(), place.begin());
                                 }
                             });
    }
}

void Bitmap::colorTransform(const PixelRect& area, const ColorTransform& factors) {
    const PixelRect inside = area.intersected(rect());
    const Argb color = toByte(factors.alpha) << 24 | toByte(factors.red) << 16 | toByte(factors.green) << 8 |
                       toByte(factors.blue);
    // The factors are premultiplied as the pixels are: halving alpha alone must halve the stored
    // colours too, or they would stand too high for their alpha.
    multiplyChannels(_pixels->image.get(), inside, premultiplied(color));
}

void Bitmap::merge(const Bitmap& source, const PixelRect& area, int x, int y, const ColorTransform& shares) {
    if (&source == this) return merge(Bitmap(source), area, x, y, shares);
    const Transfer transfer(source.rect(), area, rect(), x, y);
    for (int line = 0; line < transfer.to.height; ++line) {
        // All colour from the source and all alpha from the target, which `takeColors` does
        // without mixing each channel.
        if (shares == ColorTransform{1, 1, 1, 0}) {
            takeColors(transfer.sourceRow(source, line), transfer.targetRow(*this, line));
        } else {
            mixChannels(transfer.sourceRow(source, line), transfer.targetRow(*this, line), shares);
        }
    }
}

PixelRect Bitmap::visibleBounds() const {
    int left = width();
    int right = 0;
    int top = height();
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const auto line = row(y);
        // `alphaOf` serves as the test, so any alpha above 0 counts as visible.
        const auto first = std::find_if(line.begin(), line.end(), alphaOf);
        if (first == line.end()) continue;
        const auto last = std::find_if(line.rbegin(), line.rend(), alphaOf);
        left = std::min(left, static_cast<int>(first - line.begin()));
        // This edge is exclusive: in a row of 10 with columns 3 to 6 visible, `last` stands on 6
        // and the distance to `rend` is 7, which gives a width of 4.
        right = std::max(right, static_cast<int>(line.rend() - last));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

}  // namespace platform
