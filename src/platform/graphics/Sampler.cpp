#include "platform/graphics/Sampler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int FRACTION_BITS = 32;
constexpr std::int64_t HALF = std::int64_t{1} << (FRACTION_BITS - 1);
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

/// The four channels of a pixel, 16 bits apart, so that one multiplication weighs them all.
using Lanes = std::uint64_t;
constexpr Lanes LANE_MASK = 0x00FF00FF00FF00FF;

Lanes spread(Pixel pixel) {
    return (pixel | Lanes{pixel} << 24) & LANE_MASK;
}

/// Weighs four neighbours; `right` and `down` run from 0 to 255.
Pixel mix(Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight, unsigned right, unsigned down) {
    if (topLeft == topRight && bottomLeft == bottomRight && topLeft == bottomLeft) return topLeft;
    const unsigned both = right * down >> 8;
    const Lanes sum = spread(topLeft) * (256 + both - right - down) + spread(topRight) * (right - both) +
                      spread(bottomLeft) * (down - both) + spread(bottomRight) * both;
    const Lanes mean = (sum + 0x0080008000800080) >> 8 & LANE_MASK;
    return static_cast<Pixel>(mean | mean >> 24);
}

int wholeOf(std::int64_t fixed) {
    return static_cast<int>(fixed >> FRACTION_BITS);
}

unsigned fractionOf(std::int64_t fixed) {
    return static_cast<unsigned>(fixed >> (FRACTION_BITS - 8) & 255);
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
        return mix(top[0], top[1], top[_width], top[_width + 1], fractionOf(u), fractionOf(v));
    }
    return mix(texel(x, y), texel(x + 1, y), texel(x, y + 1), texel(x + 1, y + 1), fractionOf(u),
               fractionOf(v));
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
        pixel =
            source._smoothing ? source.interpolate(u - HALF, v - HALF) : source.texel(wholeOf(u), wholeOf(v));
        u += stepU;
        v += stepV;
    }
}

}  // namespace platform
