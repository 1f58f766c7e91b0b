#include "platform/graphics/WideBlend.h"

#ifndef __x86_64__

bool platform::wideBlend(const Bitmap&, int, int, bool, Bitmap&, const PixelRect&, const DrawOptions&) {
    return false;
}

bool platform::wideBlend(const PackedBitmap&, int, int, bool, Bitmap&, const PixelRect&, const DrawOptions&) {
    return false;
}

#else

#include <immintrin.h>

#include <algorithm>

namespace platform {
namespace {

using Eight = __m256i;
constexpr int EIGHT = 8;

/// Every channel times its pixel's factor / 255, rounded; the factor stands in both halves of the pixel.
[[gnu::target("avx2")]] inline Eight scaledBy(Eight pixels, Eight factors) {
    const Eight lowBytes = _mm256_set1_epi16(0xFF), half = _mm256_set1_epi16(128),
                by255 = _mm256_set1_epi16(257);
    const Eight redBlue = _mm256_add_epi16(_mm256_mullo_epi16(pixels & lowBytes, factors), half);
    const Eight alphaGreen =
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(pixels, 8), factors), half);
    return _mm256_mulhi_epu16(redBlue, by255) | _mm256_slli_epi16(_mm256_mulhi_epu16(alphaGreen, by255), 8);
}

[[gnu::target("avx2")]] inline Eight laidOver(Eight top, Eight bottom, unsigned fade) {
    if (fade != 255) top = scaledBy(top, _mm256_set1_epi16(static_cast<short>(fade)));
    const Eight clearness = _mm256_srli_epi32(~top, 24);
    return _mm256_adds_epu8(top, scaledBy(bottom, clearness | _mm256_slli_epi32(clearness, 16)));
}

/// `from` holds the same number of pixels as `to`; mirrored, its last goes on the first of those. Solid, it
/// holds one pixel, which goes on all.
template <bool MIRRORED, bool SOLID = false>
[[gnu::target("avx2"), gnu::always_inline]] inline void blendRow(const Pixel* from, Pixel* to, int count,
                                                                 unsigned fade) {
    const Eight lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const Eight solid = _mm256_set1_epi32(static_cast<int>(SOLID ? *from : 0));
    int done = 0;
    for (; done + EIGHT <= count; done += EIGHT) {
        Eight top = SOLID ? solid
                          : _mm256_loadu_si256(reinterpret_cast<const Eight*>(
                                from + (MIRRORED ? count - done - EIGHT : done)));
        if (MIRRORED && !SOLID)
            top = _mm256_permutevar8x32_epi32(top, _mm256_sub_epi32(_mm256_set1_epi32(EIGHT - 1), lanes));
        auto* const place = reinterpret_cast<Eight*>(to + done);
        _mm256_storeu_si256(place, laidOver(top, _mm256_loadu_si256(place), fade));
    }

    // A masked store costs more than a few pixels one by one, on some processors by far.
    for (; done < count; ++done) {
        Pixel top = SOLID ? *from : from[MIRRORED ? count - 1 - done : done];
        if (fade != 255) top = scaled(top, fade);
        to[done] = over(top, to[done]);
    }
}

/// Lays a run over `count` pixels from `to`; an opaque one only covers them.
template <bool MIRRORED>
[[gnu::target("avx2"), gnu::always_inline]] inline void blendRun(PackedBitmap::Run run, const Pixel* from,
                                                                 Pixel* to, int count, unsigned fade) {
    const bool covers = run.isOpaque && fade == 255;
    if (run.isSolid && covers) {
        std::fill_n(to, count, *from);
    } else if (run.isSolid) {
        blendRow<false, true>(from, to, count, fade);
    } else if (!covers) {
        blendRow<MIRRORED>(from, to, count, fade);
    } else if (MIRRORED) {
        std::reverse_copy(from, from + count, to);
    } else {
        std::copy_n(from, count, to);
    }
}

/// A bitmap as one run a row, so that both kinds of source go through one loop.
struct WholeRows {
    const Bitmap& bitmap;
    PackedBitmap::Run whole{0, false, static_cast<std::uint16_t>(bitmap.width()), false};

    int width() const { return bitmap.width(); }
    std::span<const PackedBitmap::Run> runs(int) const { return {&whole, 1}; }
    const Pixel* pixels(int y) const { return bitmap.row(y).data(); }
};

/// Blends the runs of each row that fall within the area. Mirrored, source column x lands where column
/// width − 1 − x would.
template <bool MIRRORED, class Source>
[[gnu::target("avx2")]] void blendRows(const Source& source, int fromX, int fromY, Bitmap& target,
                                       PixelRect area, unsigned fade) {
    const int begin = MIRRORED ? source.width() - fromX - area.width : fromX;
    const int end = begin + area.width;
    Pixel* const corner = &target.row(area.y)[area.x];
    for (int line = 0; line < area.height; ++line) {
        Pixel* const to = corner + static_cast<std::ptrdiff_t>(line) * target.stride();
        // Not through `forRunsWithin`, whose callback could not be compiled for these instructions.
        const Pixel* first = source.pixels(fromY + line);
        for (const PackedBitmap::Run run : source.runs(fromY + line)) {
            const auto [part, from] = PackedBitmap::cut(run, first, begin, end);
            if (part.begin < part.end) {
                blendRun<MIRRORED>(part, from, to + (MIRRORED ? end - part.end : part.begin - begin),
                                   part.end - part.begin, fade);
            }
            first += run.isSolid ? 1 : run.end - run.begin;
        }
    }
}

template <class Source>
bool blendAll(const Source& source, int fromX, int fromY, bool mirrored, Bitmap& target,
              const PixelRect& area, const DrawOptions& options) {
    if (options.blend != BlendMode::NORMAL || !__builtin_cpu_supports("avx2")) return false;
    if (!area.isEmpty())
        (mirrored ? blendRows<true, Source> : blendRows<false, Source>)(source, fromX, fromY, target, area,
                                                                        toByte(options.alpha));
    return true;
}

}  // namespace

bool wideBlend(const Bitmap& source, int fromX, int fromY, bool mirrored, Bitmap& target,
               const PixelRect& area, const DrawOptions& options) {
    return blendAll(WholeRows{source}, fromX, fromY, mirrored, target, area, options);
}

bool wideBlend(const PackedBitmap& source, int fromX, int fromY, bool mirrored, Bitmap& target,
               const PixelRect& area, const DrawOptions& options) {
    return blendAll(source, fromX, fromY, mirrored, target, area, options);
}

}  // namespace platform

#endif
