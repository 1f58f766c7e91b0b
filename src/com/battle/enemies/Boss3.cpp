/*
 * Alternates between following the hero and slamming the ground. While the clock runs he chases;
 * once it is ready, `windUp` holds him still frame after frame and then starts the attack clip.
 * One frame of that clip lands the blow, and its last frame clears `_isAttack`, which lets him
 * walk again.
 */
#include "com/battle/enemies/Boss3.h"

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/AddEarth.h"
#include "lib/sounds.h"

namespace {

constexpr BossTraits KING{
    .enemy{.health = 60000,
           .experience = 350,
           .size{70, 70},
           .clips{{{"walk", "Boss3Walk_mc"},
                   {"stay", "Boss3Stay_mc"},
                   {"attack", "Boss3Attack_mc"},
                   {"death", "Boss3Death_mc"}}},
           .idleClip = "stay"},
    .deathCry = "bossdeath",
    .coins = LONE_BOSS_COINS,
    .quest = quests::BOSS_3,
};
constexpr Gait STRIDE{4, "walk"};

constexpr int FRAMES_BETWEEN_SLAMS = 450;
constexpr int WIND_UP_FRAMES = 70;
constexpr int SLAM_FRAME = 51;
constexpr double SLAM_RADIUS = 200;
constexpr int SLAM_DAMAGE = 300;
/// Where the bell lands while he faces right.
constexpr ZelPoint CRACK{68, 35};

}  // namespace

Boss3::Boss3(Edge edge) : Boss(KING, edge), _clock(FRAMES_BETWEEN_SLAMS, /*isReady=*/false) {}

void Boss3::act() {
    if (_clock.isReady()) {
        windUp();
    } else {
        _clock.tick();
    }
    if (currentAnimation() == "attack") {
        if (currentFrame == SLAM_FRAME) slam();
        if (isOnLastFrame()) _isAttack = false;
    }
    if (!_isAttack) chaseHero(STRIDE);
}

void Boss3::windUp() {
    _isAttack = true;
    halt();
    switchAnimation("stay");
    // Counts first and compares after: calls 1 to 70 return here, and the 71st starts the slam.
    if (++_attackCount <= WIND_UP_FRAMES) return;

    switchAnimation("attack");
    _attackCount = 0;
    // Restarted as the clip begins, so the frames of the slam itself count toward the next 450.
    _clock.restart();
}

void Boss3::slam() {
    // The offset is mirrored with him: standing at {500, 400}, he cracks the ground at {568, 435}
    // facing right and at {432, 435} facing left.
    game.yard->back->spawn<AddEarth>(placeOf(*this) + ZelPoint{CRACK.x * scaleX, CRACK.y});
    sounds::PlaySnd("bosshit");
    shakeView();
    // Measured from the boss himself, not from the crack; at exactly 200 pixels the hero is
    // spared.
    if (distanceToHero() < SLAM_RADIUS) game.hero->hit(SLAM_DAMAGE);
}
