#include "platform/graphics/Sampler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace platform {

namespace {

constexpr int FRACTION_BITS = 32;
constexpr std::int64_t HALF = std::int64_t{1} << (FRACTION_BITS - 1);
/// From a pixel's edge to its centre, less half a step of the 8-bit weights, which rounds them.
constexpr std::int64_t TO_CENTRE = HALF - HALF / 256;
/// Longer than any bitmap's side, and short enough that a row of such steps cannot overflow.
constexpr double LONGEST_STEP = 1 << 15;

std::int64_t toFixed(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -LONGEST_STEP, LONGEST_STEP) * 2 * HALF);
}

/// The columns from `begin` up to `end`.
struct Run {
    int begin;
    int end;

    /// Keeps the columns i for which `start + i × step` lies between `low` and `high`.
    void narrow(double start, double step, double low, double high) {
        if (step == 0) {
            if (!(start >= low && start < high)) end = begin;
            return;
        }
        const double toLow = (low - start) / step;
        const double toHigh = (high - start) / step;
        begin = std::clamp(toInt(std::ceil(std::min(toLow, toHigh))), begin, end);
        end = std::clamp(toInt(std::ceil(std::max(toLow, toHigh))), begin, end);
    }
};

/// Two pixels side by side, a channel to each lane, so that one multiplication weighs them all.
using Lanes [[gnu::vector_size(16)]] = std::uint16_t;
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Words [[gnu::vector_size(16)]] = Pixel;

Lanes spread(const Pixel* pair) {
    const auto bytes = std::bit_cast<Bytes>(Words{pair[0], pair[1]});
    return std::bit_cast<Lanes>(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

/// `share` runs from 0 to 255.
Lanes between(Lanes from, Lanes to, std::uint16_t share) {
    return ((from << 8) + (to - from) * share + 128) >> 8;
}

/// Weighs two pairs of neighbours, one above the other.
inline Pixel mix(const Pixel* top, const Pixel* bottom, std::uint16_t right, std::uint16_t down) {
    const Lanes pair = between(spread(top), spread(bottom), down);
    const Lanes swapped = __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 0, 1, 2, 3);
    const auto mean = std::bit_cast<Bytes>(between(pair, swapped, right));
    return std::bit_cast<Words>(
        __builtin_shufflevector(mean, mean, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30))[0];
}

int wholeOf(std::int64_t fixed) {
    return static_cast<int>(fixed >> FRACTION_BITS);
}

std::uint16_t fractionOf(std::int64_t fixed) {
    return static_cast<std::uint16_t>(fixed >> (FRACTION_BITS - 8) & 255);
}

}  // namespace

Sampler::Sampler(const Bitmap& source, const Matrix& toSource, bool smoothing)
    : _pixels(source.row(0).data()),
      _width(source.width()),
      _height(source.height()),
      _toSource(toSource),
      _smoothing(smoothing),
      _softEdges(smoothing && (toSource.b != 0 || toSource.c != 0)) {}

inline Pixel Sampler::texel(int x, int y) const {
    if (_softEdges && (x < 0 || y < 0 || x >= _width || y >= _height)) return 0;
    return _pixels[std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)];
}

inline Pixel Sampler::interpolate(Fixed u, Fixed v) const {
    const int x = wholeOf(u);
    const int y = wholeOf(v);
    if (x >= 0 && y >= 0 && x < _width - 1 && y < _height - 1) [[likely]] {
        const Pixel* top = _pixels + y * _width + x;
        return mix(top, top + _width, fractionOf(u), fractionOf(v));
    }
    const std::array corners{texel(x, y), texel(x + 1, y), texel(x, y + 1), texel(x + 1, y + 1)};
    return mix(&corners[0], &corners[2], fractionOf(u), fractionOf(v));
}

void Sampler::readRow(int x, int y, std::span<Pixel> out) const {
    const Point start = _toSource.apply(Point{x + 0.5, y + 0.5});
    const double rim = _softEdges ? 0.5 : 0;
    Run run{0, static_cast<int>(out.size())};
    run.narrow(start.x, _toSource.a, -rim, _width + rim);
    run.narrow(start.y, _toSource.b, -rim, _height + rim);

    std::ranges::fill(out, 0);
    Fixed u = toFixed(start.x + run.begin * _toSource.a);
    Fixed v = toFixed(start.y + run.begin * _toSource.b);
    const Fixed stepU = toFixed(_toSource.a);
    const Fixed stepV = toFixed(_toSource.b);
    // A copy of its own tells the compiler that writing a pixel changes none of the fields.
    const Sampler source = *this;
    for (Pixel& pixel : out.subspan(run.begin, run.end - run.begin)) {
        pixel = source._smoothing ? source.interpolate(u - TO_CENTRE, v - TO_CENTRE)
                                  : source.texel(wholeOf(u), wholeOf(v));
        u += stepU;
        v += stepV;
    }
}

}  // namespace platform
