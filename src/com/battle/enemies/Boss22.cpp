/*
 * Has Rivet walk up to the hero, wait at his range and shoot. `keepRange` moves and turns him
 * before the gun aims, so the shot starts from where he now faces. The other overrides let `Boss`
 * deal with the body and then tell the gun the same thing.
 */
#include "com/battle/enemies/Boss22.h"

namespace {

constexpr BossTraits RIVET{
    .enemy{.health = 8000,
           .experience = 350,
           .size{40, 60},
           .clips{{{"walk", "Boss22Walk_mc"}, {"stay", "Boss22Stay_mc"}, {"death", "Boss22Death_mc"}}},
           .idleClip = "stay"},
    .deathCry = "zdeath3",
    .coins = TWIN_BOSS_COINS,
    .quest = quests::BOSS_2,
    .killedFlag = &ProgressRecord::boss22bol,
};
constexpr Gait WALK{2, "walk"};
// Less than the 300 pixels of the fire range, so he already shoots while he walks the last
// hundred.
constexpr double RANGE = 200;
constexpr BossGunTraits THREE_BARRELS{.clip = "Boss22Gun_mc",
                                      .deathClip = "Boss22GunDeath_mc",
                                      .place{-17, 8},
                                      .mount{{-15, 8}, {14, 8}},
                                      .shotFrames = 30,
                                      .volleyFrames = 200};

}  // namespace

Boss22::Boss22(Edge edge) : Boss(RIVET, edge), _gun(spawn<BossGun>(THREE_BARRELS)) {}

void Boss22::act() {
    keepRange(RANGE, WALK, "stay");
    _gun->shootAtHero(isHeroInFireRange());
    // Runs out of range too, so a shot can be ready when the hero comes near.
    _gun->reload();
}

void Boss22::face(Facing facing) {
    Boss::face(facing);
    _gun->face(facing);
}

void Boss22::standDown() {
    Boss::standDown();
    _gun->rest();
}

void Boss22::playDeath() {
    Boss::playDeath();
    _gun->drop();
}
