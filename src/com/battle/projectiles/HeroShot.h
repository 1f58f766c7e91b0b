#pragma once

#include "com/battle/projectiles/Shot.h"

/// Stops on the car and the block, and deals the hero's power to one living enemy.
class HeroShot : public Shot {
protected:
    using Shot::Shot;

private:
    void collide() final;
    /// The newest enemy under the shot, or null.
    Enemy* findVictim() const;
};
