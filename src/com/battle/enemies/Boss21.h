#pragma once

#include "com/battle/enemies/Boss.h"
#include "com/battle/enemies/MeleeAttack.h"

/// Axle, the brute of day 10's Scrap Twins: he runs at the hero and strikes without winding up.
class Boss21 : public Boss {
public:
    explicit Boss21(Edge edge);

private:
    void act() override;

    MeleeAttack _attack;
};
