#pragma once

#include <optional>

#include "zelkor/ZelBasic.h"
#include "zelkor/ZelTimeline.h"
#include "zelkor/signals/ZelSignal.h"

class ZelEntity;

/// Lets an entity's children show only where a frame of its own is opaque. Masks do not nest.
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
    /// Lays the buffer's colours, with the frame's alpha, over the target.
    void drawTo(platform::Bitmap& target);

protected:
    void calcFrame(int index) override;
    void resetHelpers() override;
    void animComplete() override;
    std::string missingAnimationMessage(const std::string& key) const override;

private:
    std::shared_ptr<const platform::PackedBitmap> _pixels;
    std::optional<platform::Bitmap> _backendBuffer;
};
