#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// One instance of an animated vector clip. It never plays by itself.
class Clip : public DisplayObject {
public:
    int totalFrames() const;
    /// From 1.
    int currentFrame() const;
    /// The frame is held within the clip.
    void gotoAndStop(int frame);
    /// Stays on the last frame.
    void nextFrame();

    /// The clips that stand directly in this one on the frame shown, back to front.
    std::vector<Clip*> nestedClips();
    /// The nested clip of that name, whose `visible`, frame and pointer events count; throws when there is
    /// none.
    Clip& child(std::string_view name);

    Rect bounds() const override;
    void paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;
};

}  // namespace platform
