#pragma once

#include <optional>

#include "platform/graphics/DrawList.h"
#include "zelkor/ZelBasic.h"
#include "zelkor/ZelTimeline.h"
#include "zelkor/signals/ZelSignal.h"

class ZelEntity;

/// Lets an entity's children show only where a frame of its own is opaque. Masks do not nest.
///
/// What the children draw waits in a draw list, as a camera's drawing does, so that the picture that the mask
/// shows is made again only when what they draw or its own frame has changed.
class ZelMask : public ZelBasic, public ZelTimeline {
public:
    ZelMask();

    /// What the children draw into; only `fillBackground` clears it. Absent until there is an animation.
    std::optional<platform::Bitmap> buffer;
    double x = 0, y = 0;              ///< From its entity's position.
    int width = 0, height = 0;        ///< Of the frame shown.
    double globalX = 0, globalY = 0;  ///< The frame's top-left corner on the screen, as last drawn.
    ZelPoint origin;
    bool fillBackground = false;
    platform::Argb backgroundColor = 0xFF000000;
    ZelSignal eventComplete;

    void destroy() override;
    void update() override;
    void updatePosition(const ZelEntity& entity, const ZelCamera& camera);

    /// Begins a frame of the children's drawing into the buffer, which `fillBackground` begins by clearing.
    void beginDraw();
    /// Into the buffer, in its pixels; it waits until `endDraw` or `openBuffer`.
    void draw(std::shared_ptr<const platform::PackedBitmap> picture, const platform::Matrix& matrix,
              const platform::DrawOptions& options);
    /// The buffer with what waits drawn into it, for writing into directly; the next picture is then made
    /// anew.
    platform::Bitmap& openBuffer();
    /// Ends the frame, and gives the buffer's colours with the frame's alpha, to be laid at `globalX`,
    /// `globalY`: the same picture as the last frame's where neither has changed. Null without a frame.
    std::shared_ptr<const platform::PackedBitmap> endDraw();

protected:
    void calcFrame(int index) override;
    void resetHelpers() override;
    void animComplete() override;
    std::string missingAnimationMessage(const std::string& key) const override;

private:
    std::shared_ptr<const platform::PackedBitmap> _pixels;
    std::optional<platform::Bitmap> _backendBuffer;        ///< Where the picture shown is made.
    platform::DrawList _drawn;                             ///< Into the buffer, in this frame and the last.
    std::shared_ptr<const platform::PackedBitmap> _shown;  ///< The picture shown.
    std::shared_ptr<const platform::PackedBitmap> _shownFrame;  ///< The frame that it was made through.
};
