#pragma once

#include "com/battle/projectiles/HeroShot.h"

/// What all the hero's guns but the launcher fire.
class Bullet1 : public HeroShot {
public:
    Bullet1(ZelPoint muzzle, double angle)
        : HeroShot({.clip = "Bullet_mc", .speed = 10, .headStart = 0, .fadesIn = true}, muzzle, angle) {}
};
