#include "com/battle/projectiles/Shot.h"

#include "com/battle/effects.h"

namespace {

/// The screen position past which a shot ends; to the left and the top it ends at the screen's edge.
constexpr ZelPoint FAR_BOUND{1320, 887};

bool isOutOfBounds(ZelPoint onScreen) {
    return onScreen.x < 0 || onScreen.x > FAR_BOUND.x || onScreen.y < 0 || onScreen.y > FAR_BOUND.y;
}

}  // namespace

Shot::Shot(const ShotTraits& traits, ZelPoint muzzle, double angle)
    : ZelActor(traits.clip), step(along(angle, -traits.speed)) {
    reset(muzzle.x + step.x * traits.headStart, muzzle.y + step.y * traits.headStart, angle);
    if (traits.fadesIn) setAlpha(0);
}

void Shot::update() {
    if (!live) return destroy();

    if (alpha() < 1) {
        fadeBy(*this, _alphaStep);
        _alphaStep *= 2;
    }
    moveTo(*this, placeOf(*this) + step);
    collide();
    if (isOutOfBounds(getScreenPosition())) fizzle();
    ZelActor::update();
}

void Shot::endOnTarget() {
    live = false;
    animationSpeed = 0.5;
    playFromFrame(2);
}

void Shot::fizzle() {
    live = false;
    stopAtFrame(totalFrames);
}
