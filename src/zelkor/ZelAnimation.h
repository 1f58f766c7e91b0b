#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/PackedBitmap.h"

namespace platform {
class Clip;
class DisplayObject;
}  // namespace platform

/// Makes a fresh bitmap each time.
using ZelBitmapSource = std::function<platform::Bitmap()>;

/// How a bitmap is cut into frames. With no frame size it is one frame.
struct ZelSheet {
    int frameWidth = 0;
    int frameHeight = 0;
    int originX = 0;
    int originY = 0;
    int spaceOut = 0;  ///< Margin before the first row and column.
    int spaceIn = 0;   ///< Gap after each cell.
};

/// Frames kept as their visible pixels, each with the offset of its top-left corner from the registration
/// point.
class ZelAnimation {
public:
    /// Pixels around a clip's bounds within which its glows are captured.
    static constexpr int INDENT_FOR_FILTER = 64;
    static constexpr int INDENT_FOR_FILTER_DOUBLED = 2 * INDENT_FOR_FILTER;

    explicit ZelAnimation(std::string name = "noname");
    virtual ~ZelAnimation() = default;

    std::string name;
    std::vector<std::shared_ptr<const platform::PackedBitmap>> frames;  ///< Equal pictures share one.
    std::vector<double> offsetX;
    std::vector<double> offsetY;
    int totalFrames = 0;
    int width = 0;   ///< Of the widest frame.
    int height = 0;  ///< Of the tallest frame.

    /// Stores it for the whole process, under its name unless a key is given.
    static std::shared_ptr<ZelAnimation> toCache(std::shared_ptr<ZelAnimation> animation,
                                                 std::string_view key = {});
    /// Throws for a key that holds nothing.
    static std::shared_ptr<ZelAnimation> fromCache(std::string_view key);
    static void removeFromCache(std::string_view key);
    static void clearCache();

    void destroy();
    /// Appends a frame whose top-left corner lies at (x, y), and keeps `totalFrames` and the size in step. A
    /// picture equal to one already cached is shared, not kept twice.
    void addFrame(const platform::Bitmap& frame, double x, double y);
    void addFrame(std::shared_ptr<const platform::PackedBitmap> frame, double x, double y);
    void makeFromSprite(const platform::DisplayObject& drawing);
    /// Takes a fresh instance through all its frames; `indent` leaves a clear margin around each.
    void makeFromClip(platform::Clip& clip, int indent = 0);
    void makeFromGraphic(const ZelBitmapSource& source, const ZelSheet& sheet = {}, bool flip = false);
    /// Indices count from 0.
    std::shared_ptr<ZelAnimation> dublicateWithFrames(std::span<const int> indices,
                                                      std::string_view newName = {},
                                                      bool copyBitmaps = false) const;

protected:
    /// Moves every clip inside this one on by a frame, the deepest first.
    virtual void childNextFrame(platform::Clip& clip);
};
