#pragma once

#include <vector>

#include "com/battle/BattleObject.h"
#include "com/battle/Cooldown.h"
#include "com/battle/Firearm.h"

struct GunTraits;

/// The gun that the player has chosen, as children of the hero: either twins, one for each hand, or a single
/// gun and the arm that supports it.
class HeroWeapons : BattleObject {
public:
    explicit HeroWeapons(ZelEntity& hero);

    void face(Facing facing);
    /// A frame without a target.
    void holdLevel();
    /// A frame with one: aims, and fires whatever is ready.
    void shootAt(ZelPoint target);
    /// Ends each of those frames.
    void reload();
    /// The second pistol starts afresh with the next target.
    void forgetTarget();

    /// Both hands are needed for a grenade.
    void putAway();
    void takeOut();
    void drop();

private:
    /// Draws the one that is farther from the target over the other.
    void overlapTwins();
    void fireMainGun();
    void fireSecondGun(ZelPoint muzzleShift, ZelPoint casingPlace);
    void fireProjectile(double angle);
    void ejectCasing(ZelPoint place);
    void moveArmToward(int frame);

    ZelEntity& _hero;
    const GunTraits& _traits;
    std::shared_ptr<Firearm> _mainGun;
    std::shared_ptr<Firearm> _secondGun;  ///< Null for a single gun.
    std::vector<std::shared_ptr<Firearm>> _guns;
    std::shared_ptr<ZelActor> _arm;  ///< Its frame is the elevation; null for twins.
    int _goFrame = 0;                ///< The frame of the arm that fits the aim.

    Cooldown _mainCooldown, _secondCooldown;
    bool _isSecondCocked = false;  ///< The second pistol fires at the next chance.
};
