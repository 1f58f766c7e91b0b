#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/graphics/CairoCanvas.h"
#include "platform/graphics/PixelArena.h"

namespace platform::clips {

/// A vector picture that is rasterised once for each density at which it is needed, and then only composed.
/// Safe on any thread: a raster that two threads need at once is made by one of them.
class Artwork {
public:
    Artwork() = default;
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;
    virtual ~Artwork() = default;

    /// About its pivot, outlines included.
    const Rect& bounds();
    /// True when, upright and at its own size, it is better moved to the nearest pixel than resampled.
    virtual bool snapsToPixels();
    /// A raster that it still lacks is made in `rasters`.
    void paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options, PixelArena& rasters);
    /// Frees whatever can be made again; a picture being painted meanwhile keeps what it uses.
    virtual void release();

protected:
    /// `measure` and `draw` are called with it held.
    std::recursive_mutex& lock() { return _lock; }
    virtual Rect measure() = 0;
    virtual void draw(const CairoCanvas& canvas) = 0;

private:
    struct Raster {
        Bitmap bitmap;
        Matrix toArtwork;
    };

    double densityFor(const Matrix& matrix);
    std::shared_ptr<const Raster> raster(double density, PixelArena& arena);

    std::recursive_mutex _lock;
    std::optional<Rect> _bounds;
    /// Once it is, the bounds are read without the lock, which a raster being made may hold for long.
    std::atomic<bool> _isMeasured = false;
    std::map<double, std::shared_ptr<const Raster>> _rasters;
};

/// True for a map that at most shifts, and mirrors left to right.
bool isUpright(const Matrix& matrix);

}  // namespace platform::clips
