#include "platform/sdl/SmoothScaler.h"

#include <pixman.h>

#include <algorithm>
#include <memory>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace platform {
namespace {

constexpr int PRECISION = 7;
constexpr std::int16_t ONE = 1 << PRECISION;
constexpr int CHANNELS = 4;
constexpr int BITS = 8;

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

struct ImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

Image imageOver(const Pixel* pixels, int width, int height, int pitch) {
    return Image(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, const_cast<Pixel*>(pixels),
                                          pitch * static_cast<int>(sizeof(Pixel))));
}

#ifdef __x86_64__

/// Pixels in a line of the processor's cache.
constexpr int LINE = 64 / sizeof(Pixel);

/// What a row needs to be scaled across: each target pixel's left neighbour in the source, the two
/// neighbours' weights, four times each, and the same for eight target pixels at a time.
struct AcrossJob {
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

int channelOf(Pixel pixel, int channel) {
    return static_cast<int>((pixel >> (BITS * channel)) & 0xFF);
}

/// The target pixels from `from` to `to`, scaled across from `row`, one channel at a time.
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

using Lanes = __m256i;
/// Target pixels blended at a time.
constexpr int STEP = 8;

[[gnu::target("avx2")]] inline Lanes load(const void* at) {
    return _mm256_loadu_si256(static_cast<const Lanes*>(at));
}

/// In 16 bits: the nearer row and the difference to the farther one times its weight, which is rounded down
/// as the sum of the two rows weighed in 32 bits would be, since the nearer row's part is whole:
/// ⌊(128 near + weight (far − near)) / 128²⌋ = ⌊(near + ⌊weight (far − near) / 128⌋) / 128⌋.
/// A weight of 64 or less times 2⁹ fits in 16 bits, so that the upper half of the product is the part,
/// but for 64 itself, which halves the difference.
[[gnu::target("avx2")]] inline Lanes blended(const std::int16_t* near, const std::int16_t* far, Lanes factor,
                                             bool isHalfway) {
    const Lanes step = _mm256_sub_epi16(load(far), load(near));
    const Lanes part = isHalfway ? _mm256_srai_epi16(step, 1) : _mm256_mulhi_epi16(step, factor);
    return _mm256_srli_epi16(_mm256_add_epi16(load(near), part), PRECISION);
}

/// Blends the target pixels from `x` on, eight at a time while they fit before `end`, from the rows scaled
/// across, of which `far` weighs `farWeight` 1/128ths, at most half; streams them past the cache or stores
/// them. Returns where it stopped. The packing keeps to each half of 128 bits, which holds two pixels of the
/// first four and then two of the next.
template <bool STREAMS>
[[gnu::target("avx2"), gnu::always_inline]] inline int blendSteps(const std::int16_t* near,
                                                                  const std::int16_t* far, int farWeight,
                                                                  int x, int end, Pixel* out) {
    constexpr int HALF = CHANNELS * STEP / 2;
    const bool isHalfway = farWeight == ONE / 2;
    const Lanes factor = _mm256_set1_epi16(static_cast<std::int16_t>((isHalfway ? 0 : farWeight) << 9));
    for (; x + STEP <= end; x += STEP) {
        const std::int16_t* nearer = near + CHANNELS * x;
        const std::int16_t* farther = far + CHANNELS * x;
        const Lanes pixels = _mm256_permute4x64_epi64(
            _mm256_packus_epi16(blended(nearer, farther, factor, isHalfway),
                                blended(nearer + HALF, farther + HALF, factor, isHalfway)),
            0b11'01'10'00);
        auto* const to = reinterpret_cast<Lanes*>(out + x);
        if constexpr (STREAMS) {
            _mm256_stream_si256(to, pixels);
        } else {
            _mm256_storeu_si256(to, pixels);
        }
    }
    return x;
}

/// Blends the rows scaled across into `out`. The target is the display's memory, which the processor would
/// read before writing it, and which the display then reads: the whole lines of the cache are streamed past
/// the cache instead. The lines at the ends that are shared are stored as usual, since a line that is
/// streamed into and then stored into is written out in part and read back.
[[gnu::target("avx2")]] void blendAvx2(const std::int16_t* upper, const std::int16_t* lower,
                                       std::int16_t weight, int width, Pixel* out) {
    const bool isUpperNear = weight < ONE / 2;
    const std::int16_t* near = isUpperNear ? upper : lower;
    const std::int16_t* far = isUpperNear ? lower : upper;
    const int farWeight = isUpperNear ? weight : ONE - weight;
    const WholeLines lines = wholeLines(out, width);
    int x = blendSteps<false>(near, far, farWeight, 0, lines.from, out);
    blendPlain(upper, lower, weight, x, lines.from, out);
    x = blendSteps<true>(near, far, farWeight, lines.from, lines.to, out);
    x = blendSteps<false>(near, far, farWeight, x, width, out);
    blendPlain(upper, lower, weight, x, width, out);
}

// Eight source pixels from the octet's base stay in 8 bits, and are moved to where each target pixel's
// neighbours are wanted; the bytes of each pair of neighbours are interleaved and weighed by one instruction,
// which takes them as signed: they are taken less 128 and the weights' sum, 128, times that is added back.
[[gnu::target("avx2")]] void scaleAcrossAvx2(std::span<const Pixel> row, const AcrossJob& job,
                                             std::int16_t* across) {
    const Lanes flip = _mm256_set1_epi8(static_cast<char>(0x80));
    const Lanes offset = _mm256_set1_epi16(ONE * ONE);
    const Lanes next = _mm256_set1_epi32(1);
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
        const Lanes pixels = _mm256_xor_si256(load(row.data() + octet.base), flip);
        const Lanes columns = load(octet.left.data());
        const Lanes left = _mm256_permutevar8x32_epi32(pixels, columns);
        // Past the last of the eight, the next is the first, as only the low three bits choose; it weighs 0.
        const Lanes right = _mm256_permutevar8x32_epi32(pixels, _mm256_add_epi32(columns, next));
        const Lanes first = _mm256_add_epi16(
            _mm256_maddubs_epi16(load(octet.weights.data()), _mm256_unpacklo_epi8(left, right)), offset);
        const Lanes second = _mm256_add_epi16(
            _mm256_maddubs_epi16(load(octet.weights.data() + 32), _mm256_unpackhi_epi8(left, right)), offset);
        auto* const out = reinterpret_cast<Lanes*>(across + CHANNELS * x);
        _mm256_storeu_si256(out, _mm256_permute2x128_si256(first, second, 0x20));
        _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(first, second, 0x31));
    }
    acrossPlain(row, job, x, width, across);
}

/// Copies a row into the display's memory as `blendAvx2` writes one.
void copyStreaming(std::span<const Pixel> row, Pixel* out) {
    const WholeLines lines = wholeLines(out, static_cast<int>(row.size()));
    std::copy(row.begin(), row.begin() + lines.from, out);
    for (int x = lines.from; x < lines.to; x += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x)));
    }
    std::copy(row.begin() + lines.to, row.end(), out + lines.to);
}

#endif

}  // namespace

bool SmoothScaler::hasOwnWay() {
#ifdef __x86_64__
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

SmoothScaler::SmoothScaler(int sourceWidth, int sourceHeight, int width, int height, bool isOwn)
    : _sourceWidth(sourceWidth), _sourceHeight(sourceHeight), _width(width), _isOwn(isOwn && hasOwnWay()) {
    for (const auto& [index, weight] : taps(sourceHeight, height)) {
        _rows.push_back({index, weight > 0 ? index + 1 : index, weight});
    }
    if (!_isOwn) return;
    for (Across& across : _across) across.channels.resize(std::size_t(CHANNELS) * width + 2 * CHANNELS);
    for (const auto& [index, weight] : taps(sourceWidth, width)) {
        _columns.push_back(index);
        for (int channel = 0; channel < CHANNELS; ++channel)
            _weights.push_back(static_cast<std::int16_t>(ONE - weight));
        for (int channel = 0; channel < CHANNELS; ++channel) _weights.push_back(weight);
    }
    makeOctets();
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

// pixman finds its rows in its own fixed point, which may land a row away from ours.
RowSpan SmoothScaler::targetRows(RowSpan rows) const {
    const auto shows = [&](const Tap& row) { return row.first < rows.bottom && row.second >= rows.top; };
    const auto first = std::ranges::find_if(_rows, shows);
    const auto last =
        std::find_if(std::make_reverse_iterator(_rows.end()), std::make_reverse_iterator(first), shows);
    if (rows.isEmpty() || first == _rows.end()) return {};
    const int margin = _isOwn ? 0 : 1;
    return {std::max(static_cast<int>(first - _rows.begin()) - margin, 0),
            std::min(static_cast<int>(last.base() - _rows.begin()) + margin, static_cast<int>(_rows.size()))};
}

void SmoothScaler::scale(const Bitmap& source, RowSpan rows, Pixel* target, int pitch) {
    if (rows.isEmpty()) return;
    if (_isOwn) {
        scaleOwn(source, rows, target, pitch);
    } else {
        scaleByPixman(source, rows, target, pitch);
    }
}

void SmoothScaler::scaleByPixman(const Bitmap& source, RowSpan rows, Pixel* target, int pitch) const {
    const Image from = imageOver(source.row(0).data(), _sourceWidth, _sourceHeight, source.stride());
    const Image to = imageOver(target, _width, rows.bottom, pitch);
    pixman_transform_t transform;
    pixman_transform_init_scale(
        &transform, pixman_double_to_fixed(static_cast<double>(_sourceWidth) / _width),
        pixman_double_to_fixed(static_cast<double>(_sourceHeight) / std::ssize(_rows)));
    pixman_image_set_transform(from.get(), &transform);
    pixman_image_set_filter(from.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(from.get(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), 0, rows.top, 0, 0, 0, rows.top,
                             _width, rows.bottom - rows.top);
}

void SmoothScaler::scaleOwn([[maybe_unused]] const Bitmap& source, [[maybe_unused]] RowSpan rows,
                            [[maybe_unused]] Pixel* target, [[maybe_unused]] int pitch) {
#ifdef __x86_64__
    if (_width == _sourceWidth && std::ssize(_rows) == _sourceHeight) {
        for (int y = rows.top; y < rows.bottom; ++y)
            copyStreaming(source.row(y).first(_width), target + std::ptrdiff_t(y) * pitch);
        _mm_sfence();
        return;
    }
    const AcrossJob job{_columns.data(), _weights.data(), _octets.data(), _width};
    for (Across& across : _across) across.row = -1;
    // A source row, scaled across, from whichever buffer holds it, or else into the one that `kept` is not
    // in.
    const auto scaledAcross = [&](int wanted, int kept) {
        for (Across& across : _across) {
            if (across.row == wanted) return across.channels.data();
        }
        Across& free = _across[0].row == kept ? _across[1] : _across[0];
        scaleAcrossAvx2(source.row(wanted), job, free.channels.data());
        free.row = wanted;
        return free.channels.data();
    };
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Tap& row = _rows[y];
        const std::int16_t* upper = scaledAcross(row.first, row.second);
        const std::int16_t* lower = scaledAcross(row.second, row.first);
        blendAvx2(upper, lower, row.weight, _width, target + std::ptrdiff_t(y) * pitch);
    }
    // Rows streamed past the cache are whole in memory before the display is told of them.
    _mm_sfence();
#endif
}

}  // namespace platform
