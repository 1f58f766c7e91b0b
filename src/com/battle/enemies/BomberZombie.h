#pragma once

#include "com/battle/enemies/Zombie.h"

struct BomberTraits {
    ZombieTraits zombie;
    Gait gait;
    double triggerDistance;  ///< In pixels.
    int blastDamage;
    int shrapnelDamage;  ///< Of each of the four bullets.
};

/// Runs at the hero and blows up beside him, which earns him nothing. Shot dead first, it bursts into a cross
/// of bullets.
class BomberZombie : public Zombie {
protected:
    BomberZombie(const BomberTraits& traits, Edge edge) : Zombie(traits.zombie, edge), _traits(traits) {}

private:
    void hunt() override;
    void cryOut() override;

    const BomberTraits& _traits;
};
