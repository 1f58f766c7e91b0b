#pragma once

#include "com/battle/projectiles/ZombiBullet.h"

/// Nothing gives cover from a boss's bullet.
class BossBullet : public ZombiBullet {
public:
    BossBullet(ZelPoint muzzle, double angle) : ZombiBullet(muzzle, angle, /*damage=*/80) {}

private:
    void collide() override { strikeHero(); }
};
