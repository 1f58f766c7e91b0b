#pragma once

#include "com/battle/BattleObject.h"
#include "zelkor/ZelActor.h"

/// The hero's grenade. It flies over everything, explodes at its aim and hurts all the enemies around.
class AddGrenade : public ZelActor, BattleObject {
public:
    /// From the hero toward `aim`. While he has any target, it follows its own, if it was given one.
    AddGrenade(ZelPoint aim, std::shared_ptr<const Enemy> target);

    void update() override;

private:
    void fly();
    void blast();

    ZelPoint _aim;
    std::shared_ptr<const Enemy> _curEnemy;
    bool _live = true;  ///< Still flying.
};
