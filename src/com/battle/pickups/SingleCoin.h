#pragma once

#include "com/battle/BattleObject.h"
#include "zelkor/ZelActor.h"

/// A dropped coin. It bounces, lies until the hero's magnet reaches it, and then flies to him wherever he
/// goes.
class SingleCoin : public ZelActor, BattleObject {
public:
    /// Kinds 1 to 4 are small coins and 5 to 8 big ones, worth two; each kind bounces in its own way.
    SingleCoin(ZelPoint place, int coinKind);

    void update() override;

private:
    enum class Phase { BOUNCING, LYING, FLYING, COLLECTED };

    void land();
    void fly();
    void collect();
    double distanceToHero() const;

    int _type;  ///< 1 for a small coin and 2 for a big one.
    Phase _phase = Phase::BOUNCING;
    double _deltaSpeed = 1;  ///< Pixels of its next step.
};
