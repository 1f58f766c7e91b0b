#include "platform/sdl/SmoothScaler.h"

#include <algorithm>
#include <cstring>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace platform {
namespace {

constexpr int PRECISION = 7;
constexpr std::int16_t ONE = 1 << PRECISION;
constexpr int CHANNELS = 4;
constexpr int BITS = 8;
/// Pixels in a line of the processor's cache.
constexpr int LINE = 64 / sizeof(Pixel);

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

/// What a row needs to be scaled across: room for the source row in 16 bits a channel with a pixel of 0 after
/// it, each target pixel's left neighbour in the source, the two neighbours' weights, four times each, and
/// the same for eight target pixels at a time.
struct AcrossJob {
    std::int16_t* wide;
    const int* columns;
    const std::int16_t* weights;
    const SmoothScaler::Octet* octets;
    int width;
};

/// The pixels from `from` to `to` of a row of `width` pixels at `row` fill whole lines of the cache; those
/// before and after share their lines with pixels of other rows.
struct WholeLines {
    int from;
    int to;
};

WholeLines wholeLines(const Pixel* row, int width) {
    const auto misalignment = static_cast<int>(reinterpret_cast<std::uintptr_t>(row) / sizeof(Pixel) % LINE);
    const int from = std::min(width, (LINE - misalignment) % LINE);
    return {from, from + (width - from) / LINE * LINE};
}

/// Rows streamed past the cache are whole in memory before the display is told of them.
void finishStreaming() {
#ifdef __x86_64__
    _mm_sfence();
#endif
}

int channelOf(Pixel pixel, int channel) {
    return static_cast<int>((pixel >> (BITS * channel)) & 0xFF);
}

/// Without vectors: one channel at a time. Also finishes the rows that the vectors leave.
struct Plain {
    static constexpr int PIXELS = 0;  ///< Scaled across at a time; as many again are blended at a time.
};

/// The source row's pixels from `from` on, in 16 bits a channel.
void widenPlain(std::span<const Pixel> row, int from, std::int16_t* wide) {
    for (int x = from; x < std::ssize(row); ++x) {
        for (int channel = 0; channel < CHANNELS; ++channel)
            wide[CHANNELS * x + channel] = static_cast<std::int16_t>(channelOf(row[x], channel));
    }
}

/// The target pixels from `from` to `to`, scaled across from `row`.
void acrossPlain(std::span<const Pixel> row, const AcrossJob& job, int from, int to, std::int16_t* across) {
    for (int x = from; x < to; ++x) {
        const int column = job.columns[x];
        const Pixel left = row[column];
        const Pixel right = column + 1 < std::ssize(row) ? row[column + 1] : 0;
        const std::int16_t* weights = job.weights + 2 * CHANNELS * x;
        for (int channel = 0; channel < CHANNELS; ++channel)
            across[CHANNELS * x + channel] =
                static_cast<std::int16_t>(channelOf(left, channel) * weights[channel] +
                                          channelOf(right, channel) * weights[CHANNELS + channel]);
    }
}

// Both rows are 128 times too large, and weighed they are 128 times more: only the sum is rounded down.
void blendPlain(const std::int16_t* upper, const std::int16_t* lower, std::int16_t weight, int from,
                int width, Pixel* out) {
    for (int x = from; x < width; ++x) {
        Pixel pixel = 0;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            const int at = CHANNELS * x + channel;
            const int sum = upper[at] * (ONE - weight) + lower[at] * weight;
            pixel |= static_cast<Pixel>(sum >> (2 * PRECISION)) << (BITS * channel);
        }
        out[x] = pixel;
    }
}

#ifdef __x86_64__

struct Sse2 {
    using Lanes = __m128i;
    static constexpr int PIXELS = 2;

    static Lanes load(const std::int16_t* at) { return _mm_loadu_si128(reinterpret_cast<const Lanes*>(at)); }
    static void store(void* at, Lanes lanes) { _mm_storeu_si128(static_cast<Lanes*>(at), lanes); }
    /// Stores `lanes` at `at`, aligned, past the cache.
    static void stream(void* at, Lanes lanes) { _mm_stream_si128(static_cast<Lanes*>(at), lanes); }
    /// Four source pixels from `from` on, in 16 bits a channel.
    static void widen(const Pixel* from, std::int16_t* wide) {
        const Lanes pixels = _mm_loadu_si128(reinterpret_cast<const Lanes*>(from));
        store(wide, _mm_unpacklo_epi8(pixels, _mm_setzero_si128()));
        store(wide + 8, _mm_unpackhi_epi8(pixels, _mm_setzero_si128()));
    }
    /// The neighbours of the target pixel `x`, weighed: the left one's channels, then the right one's.
    static Lanes weighed(const AcrossJob& job, int x) {
        return _mm_mullo_epi16(load(job.wide + CHANNELS * job.columns[x]),
                               load(job.weights + 2 * CHANNELS * x));
    }
    static Lanes lowHalves(Lanes a, Lanes b) { return _mm_unpacklo_epi64(a, b); }
    static Lanes highHalves(Lanes a, Lanes b) { return _mm_unpackhi_epi64(a, b); }
    static Lanes add(Lanes a, Lanes b) { return _mm_add_epi16(a, b); }
    static Lanes factor(int weight) { return _mm_set1_epi16(static_cast<std::int16_t>(weight << 9)); }
    static Lanes blend(Lanes near, Lanes far, Lanes factor, bool isHalfway) {
        const Lanes step = _mm_sub_epi16(far, near);
        const Lanes part = isHalfway ? _mm_srai_epi16(step, 1) : _mm_mulhi_epi16(step, factor);
        return _mm_srli_epi16(_mm_add_epi16(near, part), PRECISION);
    }
    static Lanes bytes(Lanes first, Lanes second) { return _mm_packus_epi16(first, second); }
};

// Each 128-bit half blends as SSE2 does; the row is scaled across by `scaleAcrossAvx2`.
struct Avx2 {
    using Lanes = __m256i;
    static constexpr int PIXELS = 4;

    [[gnu::target("avx2")]] static Lanes load(const std::int16_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Lanes*>(at));
    }
    [[gnu::target("avx2")]] static void store(void* at, Lanes lanes) {
        _mm256_storeu_si256(static_cast<Lanes*>(at), lanes);
    }
    [[gnu::target("avx2")]] static void stream(void* at, Lanes lanes) {
        _mm256_stream_si256(static_cast<Lanes*>(at), lanes);
    }
    [[gnu::target("avx2")]] static Lanes factor(int weight) {
        return _mm256_set1_epi16(static_cast<std::int16_t>(weight << 9));
    }
    [[gnu::target("avx2")]] static Lanes blend(Lanes near, Lanes far, Lanes factor, bool isHalfway) {
        const Lanes step = _mm256_sub_epi16(far, near);
        const Lanes part = isHalfway ? _mm256_srai_epi16(step, 1) : _mm256_mulhi_epi16(step, factor);
        return _mm256_srli_epi16(_mm256_add_epi16(near, part), PRECISION);
    }
    /// The packing keeps to each half, which holds two pixels of `first` and then two of `second`.
    [[gnu::target("avx2")]] static Lanes bytes(Lanes first, Lanes second) {
        return _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0b11'01'10'00);
    }
};

#endif

// The kernels below are written once for every width and only ever inlined into functions of their path's
// target, so the vectors that they pass about never cross a call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

/// Widens `row` into `wide` and scales it across into `across`, `V::PIXELS` target pixels at a time.
template <class V>
[[gnu::always_inline]] inline void scaleAcrossWith(std::span<const Pixel> row, const AcrossJob& job,
                                                   std::int16_t* across) {
    int x = 0;
    if constexpr (V::PIXELS > 0) {
        for (; x + 4 <= std::ssize(row); x += 4) V::widen(row.data() + x, job.wide + CHANNELS * x);
        widenPlain(row, x, job.wide);
        for (x = 0; x + V::PIXELS <= job.width; x += V::PIXELS) {
            const auto first = V::weighed(job, x);
            const auto second = V::weighed(job, x + 1);
            V::store(across + CHANNELS * x,
                     V::add(V::lowHalves(first, second), V::highHalves(first, second)));
        }
    }
    acrossPlain(row, job, x, job.width, across);
}

/// Blends the target pixels from `x` on, `2 * V::PIXELS` at a time while they fit before `end`, from the rows
/// scaled across, of which `far` weighs `farWeight` 1/128ths, at most half; streams them past the cache or
/// stores them. Returns where it stopped.
///
/// In 16 bits: the nearer row and the difference to the farther one times its weight, which is rounded down
/// as the sum of the two rows weighed in 32 bits would be, since the nearer row's part is whole:
/// ⌊(128 near + weight (far − near)) / 128²⌋ = ⌊(near + ⌊weight (far − near) / 128⌋) / 128⌋.
/// A weight of 64 or less times 2⁹ fits in 16 bits, so that the upper half of the product is the part,
/// but for 64 itself, which halves the difference.
template <class V, bool STREAMS>
[[gnu::always_inline]] inline int blendSteps(const std::int16_t* near, const std::int16_t* far, int farWeight,
                                             int x, int end, Pixel* out) {
    constexpr int STEP = 2 * V::PIXELS;
    constexpr int HALF = CHANNELS * V::PIXELS;
    const bool isHalfway = farWeight == ONE / 2;
    const auto factor = V::factor(isHalfway ? 0 : farWeight);
    for (; x + STEP <= end; x += STEP) {
        const std::int16_t* nearer = near + CHANNELS * x;
        const std::int16_t* farther = far + CHANNELS * x;
        const auto pixels =
            V::bytes(V::blend(V::load(nearer), V::load(farther), factor, isHalfway),
                     V::blend(V::load(nearer + HALF), V::load(farther + HALF), factor, isHalfway));
        if constexpr (STREAMS) {
            V::stream(out + x, pixels);
        } else {
            V::store(out + x, pixels);
        }
    }
    return x;
}

/// Blends the rows scaled across into `out`. The target is the display's memory, which the processor would
/// read before writing it, and which the display then reads: the whole lines of the cache are streamed past
/// the cache instead. The lines at the ends that are shared are stored as usual, since a line that is
/// streamed into and then stored into is written out in part and read back.
template <class V>
[[gnu::always_inline]] inline void blendWith(const std::int16_t* upper, const std::int16_t* lower,
                                             std::int16_t weight, int width, Pixel* out) {
    int x = 0;
    if constexpr (V::PIXELS > 0) {
        const bool isUpperNear = weight < ONE / 2;
        const std::int16_t* near = isUpperNear ? upper : lower;
        const std::int16_t* far = isUpperNear ? lower : upper;
        const int farWeight = isUpperNear ? weight : ONE - weight;
        const WholeLines lines = wholeLines(out, width);
        x = blendSteps<V, false>(near, far, farWeight, 0, lines.from, out);
        blendPlain(upper, lower, weight, x, lines.from, out);
        x = blendSteps<V, true>(near, far, farWeight, lines.from, lines.to, out);
        x = blendSteps<V, false>(near, far, farWeight, x, width, out);
    }
    blendPlain(upper, lower, weight, x, width, out);
}

#pragma GCC diagnostic pop

#ifdef __x86_64__
[[gnu::target("avx2")]] __m256i load(const void* at) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(at));
}

// Eight source pixels from the octet's base stay in 8 bits, and are moved to where each target pixel's
// neighbours are wanted; the bytes of each pair of neighbours are interleaved and weighed by one instruction,
// which takes them as signed: they are taken less 128 and the weights' sum, 128, times that is added back.
[[gnu::target("avx2")]] void scaleAcrossAvx2(std::span<const Pixel> row, const AcrossJob& job,
                                             std::int16_t* across) {
    const __m256i flip = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i offset = _mm256_set1_epi16(ONE * ONE);
    const __m256i next = _mm256_set1_epi32(1);
    // Held apart from `job`, which the stores below might otherwise be changing, as far as the compiler
    // knows.
    const int width = job.width;
    const SmoothScaler::Octet* const octets = job.octets;
    int x = 0;
    for (; x + SmoothScaler::Octet::PIXELS <= width; x += SmoothScaler::Octet::PIXELS) {
        const SmoothScaler::Octet& octet = octets[x / SmoothScaler::Octet::PIXELS];
        if (octet.base < 0) {
            acrossPlain(row, job, x, x + SmoothScaler::Octet::PIXELS, across);
            continue;
        }
        const __m256i pixels = _mm256_xor_si256(load(row.data() + octet.base), flip);
        const __m256i columns = load(octet.left.data());
        const __m256i left = _mm256_permutevar8x32_epi32(pixels, columns);
        // Past the last of the eight, the next is the first, as only the low three bits choose; it weighs 0.
        const __m256i right = _mm256_permutevar8x32_epi32(pixels, _mm256_add_epi32(columns, next));
        const __m256i first = _mm256_add_epi16(
            _mm256_maddubs_epi16(load(octet.weights.data()), _mm256_unpacklo_epi8(left, right)), offset);
        const __m256i second = _mm256_add_epi16(
            _mm256_maddubs_epi16(load(octet.weights.data() + 32), _mm256_unpackhi_epi8(left, right)), offset);
        auto* const out = reinterpret_cast<__m256i*>(across + CHANNELS * x);
        _mm256_storeu_si256(out, _mm256_permute2x128_si256(first, second, 0x20));
        _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(first, second, 0x31));
    }
    acrossPlain(row, job, x, width, across);
}

/// Copies a row into the display's memory as `blendWith` writes one.
void copyStreaming(std::span<const Pixel> row, Pixel* out) {
    const WholeLines lines = wholeLines(out, static_cast<int>(row.size()));
    std::copy(row.begin(), row.begin() + lines.from, out);
    for (int x = lines.from; x < lines.to; x += Sse2::PIXELS * 2) {
        Sse2::stream(out + x, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x)));
    }
    std::copy(row.begin() + lines.to, row.end(), out + lines.to);
}

[[gnu::target("avx2"), gnu::flatten]] void blendAvx2(const std::int16_t* upper, const std::int16_t* lower,
                                                     std::int16_t weight, int width, Pixel* out) {
    blendWith<Avx2>(upper, lower, weight, width, out);
}
#endif

}  // namespace

std::vector<SmoothScaler::Path> SmoothScaler::paths() {
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2")) return {Path::PLAIN, Path::SSE2, Path::AVX2};
    return {Path::PLAIN, Path::SSE2};
#else
    return {Path::PLAIN};
#endif
}

SmoothScaler::SmoothScaler(int sourceWidth, int sourceHeight, int width, int height, Path path)
    : _sourceWidth(sourceWidth),
      _sourceHeight(sourceHeight),
      _width(width),
      _path(path),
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
    if (path == Path::AVX2) makeOctets();
}

// The interleaved neighbours come in the order of the pixels 0, 1, 4, 5 and then 2, 3, 6, 7, as the
// instructions work in halves of 128 bits.
void SmoothScaler::makeOctets() {
    constexpr std::array<int, Octet::PIXELS> SLOT{0, 1, 4, 5, 2, 3, 6, 7};
    for (int x = 0; x + Octet::PIXELS <= _width; x += Octet::PIXELS) {
        Octet& octet = _octets.emplace_back();
        octet.base = std::min(_columns[x], _sourceWidth - Octet::PIXELS);
        bool fits = octet.base >= 0;
        for (int i = 0; i < Octet::PIXELS; ++i) {
            const int column = _columns[x + i];
            const std::int16_t weight = _weights[2 * CHANNELS * (x + i) + CHANNELS];
            octet.left[i] = column - octet.base;
            // The right neighbour of the source's last pixel weighs nothing: it can be any.
            fits = fits && octet.left[i] >= 0 && octet.left[i] + (weight > 0 ? 1 : 0) < Octet::PIXELS;
            for (int channel = 0; channel < CHANNELS; ++channel) {
                octet.weights[2 * (CHANNELS * SLOT[i] + channel)] = static_cast<std::uint8_t>(ONE - weight);
                octet.weights[2 * (CHANNELS * SLOT[i] + channel) + 1] = static_cast<std::uint8_t>(weight);
            }
        }
        if (!fits) octet.base = -1;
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

// With SSE2 the row is widened to 16 bits a channel, so that one load brings a pixel and its right
// neighbour, which the weights multiply; the halves are then added. The last pixel's neighbour is nothing,
// and weighs 0.
void SmoothScaler::scaleAcross(std::span<const Pixel> row, std::int16_t* across) {
    const AcrossJob job{_wide.data(), _columns.data(), _weights.data(), _octets.data(), _width};
    switch (_path) {
#ifdef __x86_64__
        case Path::AVX2:
            scaleAcrossAvx2(row, job, across);
            return;
        case Path::SSE2:
            scaleAcrossWith<Sse2>(row, job, across);
            return;
#endif
        default:
            scaleAcrossWith<Plain>(row, job, across);
            return;
    }
}

void SmoothScaler::copy(std::span<const Pixel> row, Pixel* out) const {
#ifdef __x86_64__
    if (_path != Path::PLAIN) {
        copyStreaming(row, out);
        return;
    }
#endif
    std::ranges::copy(row, out);
}

void SmoothScaler::blend(const std::int16_t* upper, const std::int16_t* lower, std::int16_t weight,
                         Pixel* out) {
    switch (_path) {
#ifdef __x86_64__
        case Path::AVX2:
            blendAvx2(upper, lower, weight, _width, out);
            return;
        case Path::SSE2:
            blendWith<Sse2>(upper, lower, weight, _width, out);
            return;
#endif
        default:
            blendWith<Plain>(upper, lower, weight, _width, out);
            return;
    }
}

void SmoothScaler::scale(const Bitmap& source, RowSpan rows, Pixel* target, int pitch) {
    if (_width == _sourceWidth && std::ssize(_rows) == _sourceHeight) {
        for (int y = rows.top; y < rows.bottom; ++y)
            copy(source.row(y).first(_width), target + std::ptrdiff_t(y) * pitch);
        finishStreaming();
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
        blend(upper, lower, row.weight, target + std::ptrdiff_t(y) * pitch);
    }
    finishStreaming();
}

}  // namespace platform
