#pragma once

#include "com/battle/Fighter.h"
#include "com/battle/HeroWeapons.h"

/// The player's figure. He runs toward the pointer, shoots at the nearest enemy in range by himself, and
/// throws a grenade at it on a click. His armour is the battle's `curAR`.
class Hero : public Fighter {
public:
    /// As strong as the record and his hat make him.
    Hero();

    std::shared_ptr<Enemy> curEnemy;  ///< His target, or null.
    int grenadeCount = 3;
    const int heropower;  ///< Damage of one bullet or rocket.
    const int gunradius;  ///< Pixels within which he finds a target.
    const double movespeed;

private:
    void live() override;
    void face(Facing facing) override;
    void takeDamage(int damage) override;
    void playDeath() override;
    void leave() override;

    void run(ZelPoint pointer);
    void findTarget();
    void aim(ZelPoint pointer);
    void shootAtTarget();
    bool canThrow() const;
    void beginThrow();
    void continueThrow();

    HeroWeapons _weapons{*this};
    std::shared_ptr<ZelActor> _handsGrenade;
    double _targetDistance = 0;           ///< As last measured; only an enemy nearer than this replaces it.
    std::optional<ZelPoint> _throwingAt;  ///< Where the target stood when the throw under way began.
};
