/*
 * Shows an explosion clip at a whole-pixel position and destroys itself in the update that finds
 * the last frame showing.
 */
#pragma once

#include "com/battle/effects.h"

/// A rocket's explosion, which plays once.
class RocketBoom : public ZelActor {
public:
    explicit RocketBoom(ZelPoint place) : ZelActor("RocketBoom_mc", toInt(place.x), toInt(place.y)) {
        playOnce(*this);
    }

    void update() override {
        if (isOnLastFrame()) return destroy();
        ZelActor::update();
    }
};
