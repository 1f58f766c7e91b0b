#pragma once

#include "com/battle/Cooldown.h"
#include "com/battle/Firearm.h"
#include "com/battle/enemies/Zombie.h"

struct GunnerTraits {
    ZombieTraits zombie;
    Gait gait;
    double range;  ///< Pixels from the hero at which it stops, on its idle clip.
    int reloadFrames;
    int damage;
    const char* gunClip;
    Mount gunMount;
    const char* armClip = nullptr;  ///< Drawn over the gun.
    Mount armMount{};
    const char* crashSound = nullptr;  ///< Follows its death cry.
};

/// Comes within range of the hero, stands there and shoots.
class GunnerZombie : public Zombie {
protected:
    GunnerZombie(const GunnerTraits& traits, Edge edge);

private:
    void hunt() override;
    void face(Facing facing) override;
    void standDown() override;
    void cryOut() override;
    void playDeath() override;

    const GunnerTraits& _traits;
    std::shared_ptr<Firearm> _gun;
    std::shared_ptr<ZelActor> _arm;  ///< Not every kind has one.
    Cooldown _reload;
};
