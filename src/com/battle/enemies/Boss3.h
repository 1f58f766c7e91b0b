#pragma once

#include "com/battle/Cooldown.h"
#include "com/battle/enemies/Boss.h"

/// King Knell, of day 15. He follows the hero and slams the ground by the clock, wherever the hero is.
class Boss3 : public Boss {
public:
    explicit Boss3(Edge edge);

    /// Whether he is winding up or slamming.
    bool isAttack() const { return _isAttack; }

private:
    void act() override;
    void windUp();
    void slam();

    Cooldown _clock;       ///< Stands still during the wind-up.
    int _attackCount = 0;  ///< Frames of the wind-up so far.
    bool _isAttack = false;
};
