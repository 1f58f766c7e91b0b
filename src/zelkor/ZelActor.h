#pragma once

#include "zelkor/ZelClickable.h"
#include "zelkor/ZelTimeline.h"

/// An entity that plays animations from the cache. It is stopped until `play`, and reports the pointer on
/// every camera even while it is hidden.
///
///     auto coin = layer.spawn<ZelActor>("Coin1_mc", x, y);
class ZelActor : public ZelClickable, public ZelTimeline {
public:
    /// What new actors start with.
    static inline std::string defOverCursorAnim, defDownCursorAnim;

    ZelActor();
    /// Shows that cached animation there.
    explicit ZelActor(std::string_view cacheKey, double atX = 0, double atY = 0);

    /// Comes in each update that reaches the animation's end.
    ZelSignal eventComplete;

    void destroy() override;
    void update() override;
    /// Its own frame alone, without its children.
    void drawActor(ZelCamera& camera) const { drawPicture(camera); }

protected:
    void calcFrame(int index) override { showFrame(*animation(), index); }
    void resetHelpers() override;
    void animComplete() override;
    std::string missingAnimationMessage(const std::string& key) const override;
};
