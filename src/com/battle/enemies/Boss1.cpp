/*
 * Runs a boss put together from three child actors: a boar, a rider and a gun. He has no clips of
 * his own, so the shared code for chasing and stopping works on the boar, which `figure` returns,
 * and the overrides here pass turning, stopping and dying on to the rider and the gun. In each
 * frame the boar's attack is updated first, and only when none is under way does he chase and
 * shoot.
 */
#include "com/battle/enemies/Boss1.h"

namespace {

constexpr BossTraits BARON{
    .enemy{.health = 3500, .experience = 350, .size{60, 80}, .clips{}, .idleClip = "stay"},
    .deathCry = "bossdeath",
    .coins = LONE_BOSS_COINS,
    .quest = quests::BOSS_1,
};
constexpr Gait TROT{2, "walk"};

constexpr NamedClip BOAR_CLIPS[] = {{"walk", "Boss1Walk_mc"},
                                    {"stay", "Boss1Stay_mc"},
                                    {"attack", "Boss1Attack_mc"},
                                    {"death2", "Boss1Death2_mc"}};
constexpr MeleeTraits TUSKS{.windUpFrames = 50,
                            .windUpClip = "stay",
                            .strikeFrame = 32,
                            .damage = 80,
                            .sound = "bosshit",
                            .shakesView = true};

constexpr NamedClip RIDER_CLIPS[] = {{"idle", "Boss1Idle_mc"}, {"death1", "Boss1Death1_mc"}};
constexpr Mount SADDLE{{-25, -105}, {15, -105}};
constexpr BossGunTraits BLUNDERBUSS{.clip = "Boss1Gun_mc",
                                    .deathClip = "Boss1GunDeath_mc",
                                    .place{-38, -96},
                                    .mount{{-38, -96}, {30, -96}},
                                    .shotFrames = 60,
                                    .volleyFrames = 300};

}  // namespace

Boss1::Boss1(Edge edge) : Boss(BARON, edge), _attack(*this, TUSKS) {
    _minion = spawn<ZelActor>();
    // Holds only until he first turns; from then on `SADDLE` places the rider.
    _minion->reset(-25, -107);
    dress(*_minion, RIDER_CLIPS);
    mainbody = spawn<ZelActor>();
    dress(*mainbody, BOAR_CLIPS);
    _gun = spawn<BossGun>(BLUNDERBUSS);
}

void Boss1::act() {
    _attack.update();
    // Asked after the update, so an attack that begins in this frame already keeps him from
    // walking and shooting.
    if (!_attack.isAttack()) {
        chaseHero(TROT);
        _gun->shootAtHero(isHeroInFireRange());
    }
    // Outside the condition, so that the gun goes on reloading and settling from its recoil during
    // an attack.
    _gun->reload();
}

void Boss1::face(Facing facing) {
    // Only the boar is mirrored, not the whole boss: rider and gun have a mount point for each
    // side, and flipping their parent too would mirror them twice.
    mainbody->scaleX = facing;
    SADDLE.turn(*_minion, facing);
    _gun->face(facing);
}

void Boss1::standDown() {
    Boss::standDown();
    _minion->stop();
    _gun->stop();
}

void Boss1::playDeath() {
    playToEnd(*mainbody, "death2");
    // `isLying` watches the rider, so it is the end of this clip, not of the boar's, that counts
    // as lying.
    playToEnd(*_minion, "death1");
    _gun->drop();
}
