#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

class PackedBitmap;

/// The packed pictures drawn into a bitmap in a frame, between `begin` and `end`. They wait until the frame
/// ends and are then drawn only where the frame's list differs from the last one's, the frame's damage, so
/// that a frame that draws what the last one drew writes nothing and has no damage.
///
/// Two lists can be compared when each frame leaves pixels that depend on its list alone: it begins by
/// filling the bitmap, or its first picture covers all of it. The pictures that both lists begin and end
/// with then leave the same pixels, and the frame differs from the last only where those between may draw.
class DrawList {
public:
    DrawList();

    /// Begins a frame, which with a colour begins by filling the whole bitmap with it.
    void begin(std::optional<Argb> fill = std::nullopt);
    /// Outside a frame, or once it has been flushed, the picture is drawn at once; outside one, the next
    /// frame then draws all that it has.
    void draw(Bitmap& target, std::shared_ptr<const PackedBitmap> picture, const Matrix& matrix,
              const DrawOptions& options = {});
    /// Draws at once what waits, since something else is about to write into the bitmap. The bitmap then
    /// holds what no list tells: this frame's damage is not known, and the next one draws all that it has.
    void flush(Bitmap& target);
    /// Ends the frame by drawing its damage, and gives that; none where the frame was flushed or could not be
    /// compared.
    std::optional<PixelRect> end(Bitmap& target);
    /// Whether the last frame that ended left every pixel opaque: it began by covering the bitmap with opaque
    /// pixels, and erased none.
    bool isOpaque() const { return _isOpaque; }
    bool isOpen() const { return _isOpen; }

private:
    struct Step {
        std::shared_ptr<const PackedBitmap> picture;
        std::uint64_t serial;
        Matrix matrix;
        DrawOptions options;
        PixelRect area;  ///< The pixels that it may change.
        bool operator==(const Step& other) const {
            return serial == other.serial && matrix == other.matrix && options == other.options;
        }
    };

    /// Whether the frame's pixels depend on its list alone.
    bool isCovering(const PixelRect& whole) const;
    /// Where the frame's list may leave other pixels than the last one's.
    PixelRect differingArea(const PixelRect& whole) const;
    void drawSteps(Bitmap& target, const PixelRect& within) const;

    /// More than most frames draw, so that drawing seldom allocates.
    static constexpr std::size_t STEPS_KEPT = 256;

    std::vector<Step> _steps;  ///< Of this frame.
    std::vector<Step> _last;   ///< Of the last frame, while the bitmap holds what they drew and nothing else.
    std::optional<Argb> _fill;
    std::optional<Argb> _lastFill;
    bool _isOpen = false;       ///< From `begin` to `end` or `flush`.
    bool _isLastKnown = false;  ///< Whether `_last` tells the pixels.
    bool _isOpaque = false;
};

}  // namespace platform
