#include "platform/sdl/SmoothScaler.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr int PRECISION = 7;
constexpr std::int16_t ONE = 1 << PRECISION;
constexpr int CHANNELS = 4;

/// Where each target pixel falls between two source pixels, with the centres of pixels lined up: in fixed
/// point of 16 bits, and the weight in 7.
std::vector<std::pair<int, std::int16_t>> taps(int from, int to) {
    const std::int64_t step = (std::int64_t{from} << 16) / to;
    std::int64_t position = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
    std::vector<std::pair<int, std::int16_t>> found;
    for (int i = 0; i < to; ++i, position += step) {
        const auto index = static_cast<int>(position >> 16);
        if (position < 0 || from < 2) {
            found.emplace_back(0, 0);
        } else if (index > from - 2) {
            found.emplace_back(from - 1, 0);
        } else {
            found.emplace_back(index, static_cast<std::int16_t>((position >> (16 - PRECISION)) & (ONE - 1)));
        }
    }
    return found;
}

}  // namespace

SmoothScaler::SmoothScaler(int sourceWidth, int sourceHeight, int width, int height)
    : _sourceWidth(sourceWidth),
      _sourceHeight(sourceHeight),
      _width(width),
      _wide(std::size_t(CHANNELS) * (sourceWidth + 1)) {
    for (Across& across : _across) across.channels.resize(std::size_t(CHANNELS) * width + 2 * CHANNELS);
    for (const auto& [index, weight] : taps(sourceWidth, width)) {
        _columns.push_back(index);
        for (int channel = 0; channel < CHANNELS; ++channel)
            _weights.push_back(static_cast<std::int16_t>(ONE - weight));
        for (int channel = 0; channel < CHANNELS; ++channel) _weights.push_back(weight);
    }
    for (const auto& [index, weight] : taps(sourceHeight, height)) {
        _rows.push_back({index, weight > 0 ? index + 1 : index, weight});
    }
}

RowSpan SmoothScaler::targetRows(RowSpan rows) const {
    const auto shows = [&](const Tap& row) { return row.first < rows.bottom && row.second >= rows.top; };
    const auto first = std::ranges::find_if(_rows, shows);
    const auto last =
        std::find_if(std::make_reverse_iterator(_rows.end()), std::make_reverse_iterator(first), shows);
    if (rows.isEmpty() || first == _rows.end()) return {};
    return {static_cast<int>(first - _rows.begin()), static_cast<int>(last.base() - _rows.begin())};
}

// The row is widened to 16 bits a channel, so that one load brings a pixel and its right neighbour, which
// the weights multiply; the halves are then added. The last pixel's neighbour is nothing, and weighs 0.
void SmoothScaler::scaleAcross(std::span<const Pixel> row, std::int16_t* across) {
    // The stores below may alias anything, so nothing is read through `this` in the loops.
    std::int16_t* const wide = _wide.data();
    const int* const columns = _columns.data();
    const auto* const weights = reinterpret_cast<const __m128i*>(_weights.data());
    const int sourceWidth = _sourceWidth;
    const int width = _width;

    const __m128i zero = _mm_setzero_si128();
    for (int x = 0; x < sourceWidth; ++x) {
        const __m128i pixel = _mm_cvtsi32_si128(static_cast<int>(row[x]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(wide + CHANNELS * x), _mm_unpacklo_epi8(pixel, zero));
    }
    const auto weighed = [&](int x) {
        const auto* pair = reinterpret_cast<const __m128i*>(wide + CHANNELS * columns[x]);
        return _mm_mullo_epi16(_mm_loadu_si128(pair), _mm_loadu_si128(weights + x));
    };
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        const __m128i first = weighed(x);
        const __m128i second = weighed(x + 1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(across + CHANNELS * x),
                         _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)));
    }
    if (x < width) {
        const __m128i last = weighed(x);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(across + CHANNELS * x),
                         _mm_add_epi16(last, _mm_srli_si128(last, 8)));
    }
}

namespace {

/// Two pixels of the upper and the lower row, already 128 times too large, weighed and summed in 32 bits, so
/// that only the end result is rounded down: by 128 × 128. Gives their channels in 16 bits.
__m128i blendTwo(__m128i above, __m128i below, __m128i weights) {
    const __m128i first = _mm_madd_epi16(_mm_unpacklo_epi16(above, below), weights);
    const __m128i second = _mm_madd_epi16(_mm_unpackhi_epi16(above, below), weights);
    return _mm_packs_epi32(_mm_srli_epi32(first, 2 * PRECISION), _mm_srli_epi32(second, 2 * PRECISION));
}

__m128i load(const std::int16_t* channels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(channels));
}

}  // namespace

void SmoothScaler::scale(const Bitmap& source, RowSpan rows, Pixel* target, int pitch) {
    if (_width == _sourceWidth && std::ssize(_rows) == _sourceHeight) {
        for (int y = rows.top; y < rows.bottom; ++y) {
            std::ranges::copy(source.row(y).first(_width), target + std::ptrdiff_t(y) * pitch);
        }
        return;
    }
    for (Across& across : _across) across.row = -1;
    // A source row, scaled across, from whichever buffer holds it, or else into the one that `kept` is not
    // in.
    const auto scaledAcross = [&](int wanted, int kept) {
        for (Across& across : _across) {
            if (across.row == wanted) return across.channels.data();
        }
        Across& free = _across[0].row == kept ? _across[1] : _across[0];
        scaleAcross(source.row(wanted), free.channels.data());
        free.row = wanted;
        return free.channels.data();
    };
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Tap& row = _rows[y];
        const std::int16_t* upper = scaledAcross(row.first, row.second);
        const std::int16_t* lower = scaledAcross(row.second, row.first);

        const __m128i weights = _mm_set1_epi32((int{row.weight} << 16) | (ONE - row.weight));
        Pixel* out = target + std::ptrdiff_t(y) * pitch;
        const int width = _width;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const std::int16_t* above = upper + CHANNELS * x;
            const std::int16_t* below = lower + CHANNELS * x;
            const __m128i pixels = _mm_packus_epi16(blendTwo(load(above), load(below), weights),
                                                    blendTwo(load(above + 8), load(below + 8), weights));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), pixels);
        }
        for (; x < width; ++x) {
            const __m128i pixel = blendTwo(load(upper + CHANNELS * x), load(lower + CHANNELS * x), weights);
            out[x] = static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
        }
    }
}

}  // namespace platform
