#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/clips/Picture.h"
#include "platform/clips/Pose.h"
#include "platform/graphics/PixelArena.h"

namespace platform::clips {

/// Whether a picture is for a cache, or for the screen, where it soon gives way to the next.
enum class Lifetime { LASTING, PASSING };

/// Turns poses into pixels. While a picture is held, the same pose, wherever it stands on the pixel grid and
/// whichever clip strikes it, gets the same bitmap. The threads that paint clips share it: one that needs a
/// pose which another is painting waits for that one's bitmap.
class Painter {
public:
    /// The pose holds no nested clips. Throws a `Mistake` when the picture would be absurdly large.
    Picture paint(Pose pose, const Matrix& matrix, Lifetime lifetime);
    /// What `paint` would give for the pose, told apart from other pictures; none when it shows nothing.
    static std::optional<PictureKey> keyOf(Pose pose, const Matrix& matrix);
    /// Lets pieces and texts take new memory to be composed from, once they have taken more than `bytes`;
    /// gives whether it did, and then they must let go of the old memory.
    bool renewRastersBeyond(std::size_t bytes) { return _rasters.resetBeyond(bytes); }
    /// Where pieces and texts are rasterised.
    PixelArena& rasters() { return _rasters; }
    /// Frees the record of what has been painted.
    void release();

private:
    struct Painted {
        std::weak_ptr<const Bitmap> bitmap;
        int x = 0;  ///< From the corner of the pose's box.
        int y = 0;
        bool isBeingPainted = false;
    };

    std::mutex _lock;  ///< Over the record of what has been painted.
    std::condition_variable _finished;
    void finishPainting(std::uint64_t signature, Painted painted);

    std::unordered_map<std::uint64_t, Painted> _painted;
    PixelArena _rasters;
};

}  // namespace platform::clips
