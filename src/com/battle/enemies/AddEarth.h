#pragma once

#include "com/battle/effects.h"

/// The crack that the last boss's slam leaves in the ground for a while.
class AddEarth : public ZelActor {
public:
    explicit AddEarth(ZelPoint place);

    void update() override;

private:
    FadeOut _fade{350};
};
