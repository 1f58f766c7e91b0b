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

#include <cstdint>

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

/// Where the pixels of a run come from, eight at a time: `count` of them from `from`, reversed when
/// `MIRRORED`; when `SOLID`, the one pixel at `from` stands for all.
template <bool MIRRORED, bool SOLID>
struct Tops {
    const Pixel* from;
    int count;

    [[gnu::target("avx2")]] static Eight reversed(Eight pixels) {
        return _mm256_permutevar8x32_epi32(pixels, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
    /// The eight that go on places `at` to `at` + 7 of the run, which has at least `at` + 8.
    [[gnu::target("avx2")]] Eight eight(int at) const {
        if constexpr (SOLID) return _mm256_set1_epi32(static_cast<int>(*from));
        if constexpr (MIRRORED)
            return reversed(_mm256_loadu_si256(reinterpret_cast<const Eight*>(from + count - at - EIGHT)));
        return _mm256_loadu_si256(reinterpret_cast<const Eight*>(from + at));
    }
    /// All of a run shorter than eight, in the lanes where `inside` is set; reads no pixel after the run's.
    [[gnu::target("avx2")]] Eight fewer(Eight inside) const {
        if constexpr (SOLID) return eight(0);
        const auto* const first = reinterpret_cast<const int*>(from);
        if constexpr (MIRRORED) {
            // Ends where the run's pixels end; what lies before them is masked off, so never read.
            const auto* const start = reinterpret_cast<const int*>(
                reinterpret_cast<std::uintptr_t>(first + count) - EIGHT * sizeof(Pixel));
            return reversed(_mm256_maskload_epi32(start, reversed(inside)));
        }
        return _mm256_maskload_epi32(first, inside);
    }
    Pixel one(int at) const { return SOLID ? *from : from[MIRRORED ? count - 1 - at : at]; }
};

/// The normal blend, the top faded first.
struct Over {
    unsigned fade;
    [[gnu::target("avx2")]] Eight operator()(Eight top, Eight bottom) const {
        return laidOver(top, bottom, fade);
    }
    Pixel operator()(Pixel top, Pixel bottom) const {
        return over(fade == 255 ? top : scaled(top, fade), bottom);
    }
};

/// What an opaque top gives when it is not faded: itself.
struct Cover {
    [[gnu::target("avx2")]] Eight operator()(Eight top, Eight) const { return top; }
    Pixel operator()(Pixel top, Pixel) const { return top; }
};

/// Mixes a run's `count` pixels into those from `to`, eight at a time; `room` pixels of the target's row
/// lie from `to` on. The last eight of a run overlap the eight before them, and are worked out before those
/// are stored, so that each place is mixed once; a run shorter than eight is mixed whole, the places after it
/// written back as they were. So no run ends in a loop of single pixels, whose length a processor cannot
/// foresee when runs vary.
template <class Tops, class Mix>
[[gnu::target("avx2"), gnu::always_inline]] inline void mixRun(Tops tops, Mix mix, Pixel* to, int count,
                                                               int room) {
    const auto place = [to](int at) { return reinterpret_cast<Eight*>(to + at); };
    if (count >= EIGHT) {
        const Eight last = mix(tops.eight(count - EIGHT), _mm256_loadu_si256(place(count - EIGHT)));
        for (int done = 0; done < count - EIGHT; done += EIGHT)
            _mm256_storeu_si256(place(done), mix(tops.eight(done), _mm256_loadu_si256(place(done))));
        _mm256_storeu_si256(place(count - EIGHT), last);
    } else if (room >= EIGHT) {
        const Eight inside =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const Eight bottom = _mm256_loadu_si256(place(0));
        _mm256_storeu_si256(place(0), _mm256_blendv_epi8(bottom, mix(tops.fewer(inside), bottom), inside));
    } else {
        for (int done = 0; done < count; ++done) to[done] = mix(tops.one(done), to[done]);
    }
}

/// Lays a run over `count` pixels from `to`, `room` of which lie in the target's row; an opaque one only
/// covers them.
template <bool MIRRORED>
[[gnu::target("avx2"), gnu::always_inline]] inline void blendRun(PackedBitmap::Run run, const Pixel* from,
                                                                 Pixel* to, int count, int room,
                                                                 unsigned fade) {
    const bool covers = run.isOpaque && fade == 255;
    if (run.isSolid && covers) {
        mixRun(Tops<false, true>{from, count}, Cover{}, to, count, room);
    } else if (run.isSolid) {
        mixRun(Tops<false, true>{from, count}, Over{fade}, to, count, room);
    } else if (covers) {
        mixRun(Tops<MIRRORED, false>{from, count}, Cover{}, to, count, room);
    } else {
        mixRun(Tops<MIRRORED, false>{from, count}, Over{fade}, to, count, room);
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
    const int room = target.width() - area.x;
    for (int line = 0; line < area.height; ++line) {
        Pixel* const to = corner + static_cast<std::ptrdiff_t>(line) * target.stride();
        // Not through `forRunsWithin`, whose callback could not be compiled for these instructions.
        const Pixel* first = source.pixels(fromY + line);
        for (const PackedBitmap::Run run : source.runs(fromY + line)) {
            const auto [part, from] = PackedBitmap::cut(run, first, begin, end);
            if (part.begin < part.end) {
                const int at = MIRRORED ? end - part.end : part.begin - begin;
                blendRun<MIRRORED>(part, from, to + at, part.end - part.begin, room - at, fade);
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
