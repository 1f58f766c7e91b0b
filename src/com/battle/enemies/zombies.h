#pragma once

#include "com/battle/enemies/BomberZombie.h"
#include "com/battle/enemies/GunnerZombie.h"
#include "com/battle/enemies/MeleeZombie.h"

// The eight kinds, by their numbers in the day table. All that sets them apart stands in zombies.cpp.

/// The shambler.
struct Zombie1 : MeleeZombie {
    explicit Zombie1(Edge edge);
};

/// The sheriff.
struct Zombie2 : GunnerZombie {
    explicit Zombie2(Edge edge);
};

/// The trooper.
struct Zombie3 : GunnerZombie {
    explicit Zombie3(Edge edge);
};

/// The charger.
struct Zombie4 : MeleeZombie {
    explicit Zombie4(Edge edge);
};

/// The flyer.
struct Zombie5 : GunnerZombie {
    explicit Zombie5(Edge edge);
};

/// The bomber.
struct Zombie6 : BomberZombie {
    explicit Zombie6(Edge edge);
};

/// The giant.
struct Zombie7 : MeleeZombie {
    explicit Zombie7(Edge edge);
};

/// The sprinter.
struct Zombie8 : MeleeZombie {
    explicit Zombie8(Edge edge);
};
