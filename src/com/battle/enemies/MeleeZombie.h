/*
 * Each frame the attack is updated first, and the zombie walks only if that leaves it free, so a
 * blow and a step never share a frame.
 */
#pragma once

#include "com/battle/enemies/MeleeAttack.h"
#include "com/battle/enemies/Zombie.h"

struct MeleeZombieTraits {
    ZombieTraits zombie;
    Gait far;
    Gait near = far;
    MeleeTraits blow;
};

/// Walks up to the hero and strikes him.
class MeleeZombie : public Zombie {
protected:
    MeleeZombie(const MeleeZombieTraits& traits, Edge edge) : Zombie(traits.zombie, edge), _traits(traits) {}

private:
    void hunt() override {
        _attack.update();
        if (!_attack.isAttack()) chaseHero(_traits.far, _traits.near);
    }

    const MeleeZombieTraits& _traits;
    // Must stay declared after _traits, which its initializer reads.
    MeleeAttack _attack{*this, _traits.blow};
};
