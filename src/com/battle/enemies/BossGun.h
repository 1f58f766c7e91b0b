#pragma once

#include "com/battle/BattleObject.h"
#include "com/battle/Cooldown.h"
#include "com/battle/Firearm.h"

struct BossGunTraits {
    const char* clip;
    const char* deathClip;
    ZelPoint place;  ///< Until its bearer first turns.
    Mount mount;
    int shotFrames;
    int volleyFrames;
};

/// Fires single bullets and, now and then, a fan of three. A volley that is ready waits for its chance.
class BossGun : public Firearm, BattleObject {
public:
    explicit BossGun(const BossGunTraits& traits);

    void face(Facing facing) { _mount.turn(*this, facing); }
    /// Aims at the hero and, if he is in range, fires what is ready.
    void shootAtHero(bool isInRange);
    /// Once a frame, whether or not it could shoot.
    void reload();

private:
    void fire(std::initializer_list<double> offAim);

    Mount _mount;
    Cooldown _shot, _megashot;
};
