/*
 * Holds the kinds of zombie as constant tables and hands each to the base class that acts on it,
 * so a kind is tuned here without touching behaviour. Zombie, MeleeZombie and MeleeAttack keep
 * references into the tables, not copies, so these must stay objects of static lifetime. The clip
 * names are links: gaits, idle clips, wind-ups and deaths refer to the names given in clips, and
 * MeleeAttack also asks for "attack".
 */
#include "com/battle/enemies/zombies.h"

namespace {

// clang-format off
constexpr MeleeZombieTraits SHAMBLER{
    .zombie{.enemy{.health = 80, .experience = 15, .size{40, 60},
                   .clips{{{"stay", "Zombie_mc"}, {"run", "ZombieRun_mc"}, {"stay2", "ZombieStay_mc"},
                           {"attack", "ZombieAttack_mc"}, {"death", "ZombieDeath1_mc"},
                           {"death2", "ZombieDeath2_mc"}}},
                   .idleClip = "stay"},
            .healthbarPlace{0, -45}, .coinKinds{1, 2, 3, 4}, .deathClips{"death", "death2"}},
    .far{1, "stay"}, .near{4, "run"},
    .blow{.windUpFrames = 5, .windUpClip = "stay2", .strikeFrame = 32, .damage = 15},
};

// It names no near gait, so near copies far and it runs at 4 at any distance. With a null wind-up
// clip, "run" plays on for one frame within reach, and the swing starts on the second.
constexpr MeleeZombieTraits CHARGER{
    .zombie{.enemy{.health = 500, .experience = 30, .size{50, 60},
                   .clips{{{"run", "Zombie4Run_mc"}, {"attack", "Zombie4Attack_mc"},
                           {"death", "Zombie4Death_mc"}}},
                   .idleClip = "run", .entryLimit{220, 300}},
            .healthbarPlace{0, -60}, .coinKinds{1, 5, 3, 8}, .secondCoinX = 0},
    .far{4, "run"},
    .blow{.windUpFrames = 1, .windUpClip = nullptr, .strikeFrame = 33, .damage = 80},
};

// The long wind-up gives the hero 70 frames to step out of reach, which sets the count back to
// zero; the 71st starts the swing.
constexpr MeleeZombieTraits GIANT{
    .zombie{.enemy{.health = 1000, .experience = 600, .size{40, 60},
                   .clips{{{"walk", "Zombie7Walk_mc"}, {"stay", "Zombie7Stay_mc"},
                           {"attack", "Zombie7Attack_mc"}, {"death", "Zombie7Death_mc"}}},
                   .idleClip = "stay"},
            .healthbarPlace{0, -55}, .coinKinds{5, 6, 7, 8}},
    .far{2, "walk"},
    .blow{.windUpFrames = 70, .windUpClip = "stay", .strikeFrame = 32, .damage = 100},
};

// Here "stay" names a walking clip, used for idling and for the far gait; the wind-up takes
// "stay2".
constexpr MeleeZombieTraits SPRINTER{
    .zombie{.enemy{.health = 650, .experience = 120, .size{40, 60},
                   .clips{{{"stay", "Zombie8Walk_mc"}, {"run", "Zombie8Run_mc"}, {"stay2", "Zombie8Stay_mc"},
                           {"attack", "Zombie8Attack_mc"}, {"death", "Zombie8Death_mc"}}},
                   .idleClip = "stay"},
            .healthbarPlace{0, -45}, .coinKinds{1, 6, 2, 8}},
    .far{2, "stay"}, .near{5, "run"},
    .blow{.windUpFrames = 5, .windUpClip = "stay2", .strikeFrame = 32, .damage = 80},
};

// It has to name its death clip, because the default "death" is not among its clips.
constexpr GunnerTraits SHERIFF{
    .zombie{.enemy{.health = 140, .experience = 20, .size{40, 60},
                   .clips{{{"run", "Zombie2Run_mc"}, {"stay", "Zombie2Stay_mc"},
                           {"death1", "Zombie2Death1_mc"}}},
                   .idleClip = "stay"},
            .healthbarPlace{2, -43}, .coinKinds{1, 2, 3, 4}, .deathClips{"death1"}},
    .gait{2, "run"}, .range = 200, .reloadFrames = 150, .damage = 35,
    .gunClip = "Zombie2Gun2_mc", .gunMount{{-5, 23}, {2, 23}},
    .armClip = "Zombie2Gun_mc", .armMount{{-14, 23}, {12, 23}},
};

/// A tougher sheriff in another uniform.
constexpr GunnerTraits TROOPER = [] {
    // A copy made at compile time, so a change to SHERIFF reaches both kinds. The new clips must
    // keep the names "run", "stay" and "death1", to which the copied gait, idle clip and death
    // clip refer.
    GunnerTraits traits = SHERIFF;
    traits.zombie.enemy.health = 170;
    traits.zombie.enemy.clips = {{{"run", "Zombie3Run_mc"}, {"stay", "Zombie3Stay_mc"},
                                  {"death1", "Zombie3Death1_mc"}}};
    return traits;
}();

// Apart from the death clip it has only "run", which therefore serves for idling too.
constexpr GunnerTraits FLYER{
    .zombie{.enemy{.health = 400, .experience = 70, .size{40, 50},
                   .clips{{{"run", "Zombie5Fly_mc"}, {"death1", "Zombie5Death_mc"}}},
                   .idleClip = "run"},
            .healthbarPlace{3, -55}, .coinKinds{1, 3, 2, 8}, .secondCoinX = 0, .deathClips{"death1"}},
    .gait{3, "run"}, .range = 150, .reloadFrames = 90, .damage = 80,
    .gunClip = "Zombie5Gun_mc", .gunMount{{-11, 11}, {5, 11}},
    .crashSound = "boom",
};

// Coin kinds 5 and 6 are big and 3 and 4 small, together worth 2 + 2 + 1 + 1 = 6 times
// main.coinInc.
constexpr BomberTraits BOMBER{
    .zombie{.enemy{.health = 900, .experience = 70, .size{40, 60},
                   .clips{{{"run", "Zombie6Run_mc"}, {"death", "Zombie6Death_mc"}}},
                   .idleClip = "run"},
            .healthbarPlace{0, -56}, .coinKinds{5, 6, 3, 4}},
    .gait{5, "run"}, .triggerDistance = 50, .blastDamage = 150, .shrapnelDamage = 50,
};
// clang-format on

}  // namespace

Zombie1::Zombie1(Edge edge) : MeleeZombie(SHAMBLER, edge) {}
Zombie2::Zombie2(Edge edge) : GunnerZombie(SHERIFF, edge) {}
Zombie3::Zombie3(Edge edge) : GunnerZombie(TROOPER, edge) {}
Zombie4::Zombie4(Edge edge) : MeleeZombie(CHARGER, edge) {}
Zombie5::Zombie5(Edge edge) : GunnerZombie(FLYER, edge) {}
Zombie6::Zombie6(Edge edge) : BomberZombie(BOMBER, edge) {}
Zombie7::Zombie7(Edge edge) : MeleeZombie(GIANT, edge) {}
Zombie8::Zombie8(Edge edge) : MeleeZombie(SPRINTER, edge) {}
