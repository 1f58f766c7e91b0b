#include "platform/clips/art/Artwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::clips {
namespace {

/// Square pixels from which a piece is scenery or a panel, and no longer part of a moving figure.
constexpr double LARGE_AREA = 160 * 160;
/// Densities are powers of two, which keep between half this and this many samples to a shown pixel.
constexpr double MOST_OVERSAMPLING = 2.75;
constexpr double LEAST_DENSITY = 0.25;
/// A raster with more pixels than this gives up its oversampling.
constexpr double HEAVY_RASTER = 600'000;
/// One with more than this gives up its sharpness too.
constexpr double LARGEST_RASTER = 16'000'000;

}  // namespace

bool isUpright(const Matrix& matrix) {
    return std::abs(matrix.a) == 1 && matrix.b == 0 && matrix.c == 0 && matrix.d == 1;
}

const Rect& Artwork::bounds() {
    if (!_isMeasured.load(std::memory_order_acquire)) {
        const std::scoped_lock drawing(_drawing);
        measured();
    }
    return *_bounds;
}

const Rect& Artwork::measured() {
    if (!_bounds) {
        _bounds = measure();
        _isMeasured.store(true, std::memory_order_release);
    }
    return *_bounds;
}

void Artwork::release(PixelArena* shown) {
    {
        const std::scoped_lock locked(_lock);
        ++_releases;
        for (auto entry = _rasters.begin(); entry != _rasters.end();) {
            Kept& kept = entry->second;
            if (!kept.raster) {
                ++entry;  // Being made, for a picture being painted.
            } else if (!shown || !std::exchange(kept.isShown, false)) {
                entry = _rasters.erase(entry);
            } else {
                kept.raster =
                    std::make_shared<Raster>(shown->carryOver(kept.raster->bitmap), kept.raster->toArtwork);
                ++entry;
            }
        }
    }
    // A thread that is drawing a raster meanwhile still needs the source.
    const std::unique_lock drawing(_drawing, std::try_to_lock);
    if (drawing) releaseSource();
}

bool Artwork::snapsToPixels() {
    return bounds().width * bounds().height >= LARGE_AREA;
}

void Artwork::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options, PixelArena& rasters,
                    bool isShown) {
    const auto held = raster(densityFor(matrix), rasters, isShown);
    target.draw(held->bitmap, Matrix(held->toArtwork).concat(matrix), options);
}

double Artwork::densityFor(const Matrix& matrix) {
    if (isUpright(matrix) && snapsToPixels()) return 1;
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    double density = std::max(std::exp2(std::floor(std::log2(scale * MOST_OVERSAMPLING))), LEAST_DENSITY);
    const auto pixels = [&] { return bounds().width * bounds().height * density * density; };
    while (pixels() > (density / 2 > 0.85 * scale ? HEAVY_RASTER : LARGEST_RASTER)) density /= 2;
    return density;
}

std::shared_ptr<const Artwork::Raster> Artwork::raster(double density, PixelArena& arena, bool isShown) {
    std::unique_lock locked(_lock);
    _made.wait(locked, [&] {
        const auto found = _rasters.find(density);
        return found == _rasters.end() || found->second.raster;
    });
    if (const auto found = _rasters.find(density); found != _rasters.end()) {
        found->second.isShown = found->second.isShown || isShown;
        return found->second.raster;
    }
    _rasters.emplace(density, Kept{nullptr, isShown});
    const std::uint64_t releases = _releases;
    locked.unlock();

    std::shared_ptr<Raster> made;
    try {
        const std::scoped_lock drawing(_drawing);
        // The clear border lets its edges fade out when it is resampled.
        const PixelRect area = PixelRect::around(Matrix().scale(density, density).apply(measured())).grown(1);
        const Matrix toRaster = Matrix().scale(density, density).translate(-area.x, -area.y);
        made = std::make_shared<Raster>(arena.make(area.width, area.height), *toRaster.inverted());
        draw(CairoCanvas(made->bitmap, toRaster));
    } catch (...) {
        locked.lock();
        _rasters.erase(density);
        _made.notify_all();
        throw;
    }
    locked.lock();
    // One begun before a release lies in memory that the release let go of: only its picture uses it.
    const auto entry = _rasters.find(density);
    if (_releases == releases || entry->second.isShown) {
        entry->second.raster = made;
    } else {
        _rasters.erase(entry);
    }
    _made.notify_all();
    return made;
}

}  // namespace platform::clips
