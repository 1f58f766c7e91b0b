#pragma once

#include "com/battle/projectiles/Shot.h"

/// An enemy's bullet: slow enough to dodge. The car and the block give cover from it.
class ZombiBullet : public Shot {
public:
    ZombiBullet(ZelPoint muzzle, double angle, int damage);

    const int damage;

protected:
    void strikeHero();

private:
    void collide() override;
};
