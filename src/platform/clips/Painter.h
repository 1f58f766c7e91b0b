#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "platform/clips/Picture.h"
#include "platform/clips/Pose.h"

namespace platform::clips {

/// Whether a picture is for a cache, or soon gives way to the next.
enum class Lifetime { LASTING, PASSING };

/// Turns poses into pixels. While a picture is held, the same pose, wherever it stands on the pixel grid and
/// whichever clip strikes it, gets the same bitmap. Safe on any thread; two threads that paint one pose at
/// once both paint it, and both get the bitmap of the first to finish.
class Painter {
public:
    /// The pose holds no nested clips. Throws a `Mistake` when the picture would be absurdly large.
    Picture paint(Pose pose, const Matrix& matrix, Lifetime lifetime);
    /// The memory that pieces and texts have taken to be composed from; they must let go of it too.
    std::size_t rasterBytes() const { return _rasters.bytesMade(); }
    void releaseRasters() { _rasters.reset(); }
    /// Frees the record of what has been painted.
    void release();

private:
    struct Painted {
        std::weak_ptr<const Bitmap> bitmap;
        int x;  ///< From the corner of the pose's box.
        int y;
    };

    std::mutex _lock;  ///< Over the record of what has been painted.
    std::unordered_map<std::uint64_t, Painted> _painted;
    PixelArena _pictures;
    PixelArena _rasters;  ///< Apart from the pictures, which outlive them.
};

}  // namespace platform::clips
