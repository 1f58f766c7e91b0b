/*
 * Gives Axle his traits and his two gaits. The blow is updated first in each frame, and he moves
 * only while none is under way: at a walk from afar, at a run once the hero is closer than 250
 * pixels.
 */
#include "com/battle/enemies/Boss21.h"

namespace {

// His entry limit reaches left to 105 instead of the usual 220, so he is sent round to the right
// side less often.
constexpr BossTraits AXLE{
    .enemy{.health = 8000,
           .experience = 350,
           .size{40, 60},
           .clips{{{"walk", "Boss21Walk_mc"},
                   {"run", "Boss21Run_mc"},
                   {"attack", "Boss21Attack_mc"},
                   {"death", "Boss21Death_mc"}}},
           .idleClip = "walk",
           .entryLimit{105, 220}},
    .deathCry = "zdeath3",
    .coins = TWIN_BOSS_COINS,
    .quest = quests::BOSS_2,
    .killedFlag = &ProgressRecord::boss21bol,
};
constexpr Gait WALK{2, "walk"}, RUN{5, "run"};
constexpr MeleeTraits WRENCH{
    .windUpFrames = 0, .windUpClip = "walk", .strikeFrame = 32, .damage = 80, .sound = "bosshit"};

}  // namespace

Boss21::Boss21(Edge edge) : Boss(AXLE, edge), _attack(*this, WRENCH) {}

void Boss21::act() {
    _attack.update();
    if (!_attack.isAttack()) chaseHero(WALK, RUN);
}
