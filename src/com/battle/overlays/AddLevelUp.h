#pragma once

#include "com/battle/BattleObject.h"
#include "zelkor/ZelActor.h"

/// Celebrates a new level with a label on the screen and a glow on the hero, each played once.
class AddLevelUp : public ZelActor, BattleObject {
public:
    AddLevelUp();

    void update() override;

private:
    std::shared_ptr<ZelActor> _label;
    std::shared_ptr<ZelActor> _herol;  ///< The glow, a child of the hero.
    bool _live = true;
};
