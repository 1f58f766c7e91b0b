#pragma once

#include "com/battle/enemies/Boss.h"
#include "com/battle/enemies/BossGun.h"

/// Rivet, the gunner of day 10's Scrap Twins, who shoots from a distance.
class Boss22 : public Boss {
public:
    explicit Boss22(Edge edge);

private:
    void act() override;
    void face(Facing facing) override;
    void standDown() override;
    void playDeath() override;

    std::shared_ptr<BossGun> _gun;
};
