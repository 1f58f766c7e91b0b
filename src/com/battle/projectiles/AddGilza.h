#pragma once

#include "com/battle/BattleObject.h"
#include "com/battle/effects.h"

/// A spent casing: it tumbles through the air, lies on the ground for a while and fades.
class AddGilza : public ZelActor, BattleObject {
public:
    explicit AddGilza(ZelPoint place);

    void update() override;

private:
    FadeOut _fade{150};
};
