/*
 * Turns a gun toward its target and ends its recoil.
 */
#include "com/battle/Firearm.h"

#include "com/battle/effects.h"

Firearm::Firearm(ZelPoint place, std::string_view cacheKey, std::string_view deathKey)
    : ZelActor(cacheKey, place.x, place.y) {
    if (!deathKey.empty()) addAnimationFromCache(deathKey, "death", /*switchTo=*/false);
}

void Firearm::aimAt(ZelPoint target) {
    _shotAngle = heading(target, muzzle());
    // For a target straight to the right the shot angle is 180, and the half turn makes it 360,
    // which is level.
    angle = facingOf(*this) == FACING_RIGHT ? _shotAngle + 180 : _shotAngle;
}

bool Firearm::settle() {
    if (!isOnLastFrame()) return false;
    rest();
    return true;
}

void Firearm::drop() {
    switchAnimation("death");
    playOnce(*this);
}
