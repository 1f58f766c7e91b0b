#pragma once

#include "com/battle/projectiles/HeroShot.h"

/// Explodes on whatever it strikes. The explosion is for show: only the enemy that was struck is hurt.
class RocketBullet : public HeroShot {
public:
    RocketBullet(ZelPoint muzzle, double angle);

private:
    void endOnTarget() override { explode(); }
    void endOnObstacle() override { explode(); }
    void explode();
};
