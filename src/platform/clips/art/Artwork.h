#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/graphics/CairoCanvas.h"
#include "platform/graphics/PixelArena.h"

namespace platform::clips {

/// A vector picture that is rasterised once for each density at which it is needed, and then only composed.
/// The threads that paint clips share it: a raster that two of them need at once is made by one.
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
    /// A raster that it still lacks is made in `rasters`. `isShown` when the picture is one for the screen.
    void paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options, PixelArena& rasters,
               bool isShown = false);
    /// Frees whatever can be made again, unless a raster of it is being made; a picture being painted
    /// meanwhile keeps what it uses. Given `shown`, the rasters of pictures for the screen since the last
    /// release are kept, moved into `shown`, so that a screen which goes on showing them does not wait for
    /// them to be made again.
    void release(PixelArena* shown = nullptr);

protected:
    /// `measure`, `draw` and `releaseSource` are called by one thread at a time.
    virtual Rect measure() = 0;
    virtual void draw(const CairoCanvas& canvas) = 0;
    /// Frees what it is drawn from, which `draw` can read again.
    virtual void releaseSource() {}

private:
    struct Raster {
        Bitmap bitmap;
        Matrix toArtwork;
    };

    struct Kept {
        std::shared_ptr<const Raster> raster;  ///< Null while it is being made.
        bool isShown;                          ///< Since the last release.
    };

    /// With `_drawing` held.
    const Rect& measured();
    double densityFor(const Matrix& matrix);
    std::shared_ptr<const Raster> raster(double density, PixelArena& arena, bool isShown);

    std::mutex _drawing;  ///< Over what it is drawn from and the working out of its bounds.
    std::optional<Rect> _bounds;
    /// Once it is, the bounds are read without a lock.
    std::atomic<bool> _isMeasured = false;
    std::mutex _lock;  ///< Over the list of rasters, which is held only to look in it or change it.
    std::condition_variable _made;
    std::map<double, Kept> _rasters;
    std::uint64_t _releases = 0;
};

/// True for a map that at most shifts, and mirrors left to right.
bool isUpright(const Matrix& matrix);

}  // namespace platform::clips
