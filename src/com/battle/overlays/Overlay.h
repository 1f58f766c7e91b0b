#pragma once

#include "com/battle/BattleObject.h"
#include "com/battle/effects.h"

/// What is up while the battle stands still: pictures and buttons on the screen that come in from clear.
class Overlay : public ZelActor, protected BattleObject {
protected:
    /// The alpha that a part gains in a frame where it does not take `FADE_STEP`.
    static constexpr double QUICK_FADE_STEP = 0.07;

    Overlay() { setScrolled(false); }

    /// A part that starts clear.
    template <class T = ZelActor>
    std::shared_ptr<T> addPart(std::string_view cacheKey, ZelPoint place) {
        auto part = spawn<T>(cacheKey, place.x, place.y);
        part->setScrolled(false);
        part->setAlpha(0);
        return part;
    }

    /// One pixel and one `alphaStep` of a part's entrance; answers false once it has arrived.
    static bool slideIn(ZelDrawable& part, double ZelEntity::*axis, double end, double alphaStep) {
        if (part.*axis >= end) return false;
        ++(part.*axis);
        fadeBy(part, alphaStep);
        return true;
    }
};
