#pragma once

#include "com/battle/enemies/Boss.h"
#include "com/battle/enemies/BossGun.h"
#include "com/battle/enemies/MeleeAttack.h"

/// Baron Hogwash, of day 5: a rider who shoots, on a boar that gores. His body shows nothing itself, so shots
/// find him only through `mainbody`.
class Boss1 : public Boss {
public:
    explicit Boss1(Edge edge);

    std::shared_ptr<ZelActor> mainbody;  ///< The boar.

    ZelActor& figure() override { return *mainbody; }

private:
    void act() override;
    void face(Facing facing) override;
    void standDown() override;
    void playDeath() override;
    bool isLying() const override { return _minion->isOnLastFrame(); }

    std::shared_ptr<ZelActor> _minion;  ///< The rider.
    std::shared_ptr<BossGun> _gun;
    MeleeAttack _attack;
};
