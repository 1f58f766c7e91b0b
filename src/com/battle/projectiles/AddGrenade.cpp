/*
 * Flies toward an aim and then plays the explosion, whose frames time the damage and the end.
 * While _live holds, fly() loops frames 1 to 63 of the clip; clearing it lets the clip run on from
 * 64, with the damage at 74.
 */
#include "com/battle/projectiles/AddGrenade.h"

#include "com/battle/Hero.h"
#include "com/battle/enemies/Enemy.h"
#include "lib/sounds.h"

namespace {

constexpr double SPEED = 5;           // pixels a frame
constexpr double FUSE_DISTANCE = 25;  // from its aim
constexpr double BLAST_RADIUS = 150;

// The animation holds the flight's loop and then the explosion.
constexpr int LAST_FLIGHT_FRAME = 63;
constexpr int DAMAGE_FRAME = 74;

}  // namespace

AddGrenade::AddGrenade(ZelPoint aim, std::shared_ptr<const Enemy> target)
    : ZelActor("Grenade_mc"), _aim(aim), _curEnemy(std::move(target)) {
    reset(game.hero->x, game.hero->y + 20);
    play();
}

void AddGrenade::update() {
    if (_live) {
        fly();
    } else if (currentFrame == DAMAGE_FRAME) {
        blast();
    } else if (isOnLastFrame()) {
        return destroy();
    }
    ZelActor::update();
}

void AddGrenade::fly() {
    if (currentFrame == LAST_FLIGHT_FRAME) playFromFrame(1);
    // Once the hero has no target, the last aim stands and the grenade flies on to it.
    if (_curEnemy && game.hero->curEnemy) _aim = placeOf(*_curEnemy);

    const ZelPoint place = placeOf(*this);
    // Steps of 5 cannot jump over a fuse distance of 25.
    if (distance(place, _aim) > FUSE_DISTANCE)
        return moveTo(*this, place + along(heading(place, _aim), SPEED));

    _live = false;
    playFromFrame(LAST_FLIGHT_FRAME + 1);
    shakeView();
    sounds::PlaySnd("boom");
}

void AddGrenade::blast() {
    for (const auto& enemy : game.zombiesArr) {
        if (distance(placeOf(*this), placeOf(*enemy)) < BLAST_RADIUS) enemy->hit(main.grenadeDmg);
    }
}
