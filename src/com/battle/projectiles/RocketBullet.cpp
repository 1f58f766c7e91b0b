/*
 * Replaces both endings of a hero's shot with one explosion clip and its sound.
 */
#include "com/battle/projectiles/RocketBullet.h"

#include "com/battle/projectiles/RocketBoom.h"
#include "lib/sounds.h"

RocketBullet::RocketBullet(ZelPoint muzzle, double angle)
    : HeroShot({.clip = "Rocket_mc", .speed = 10, .headStart = 5, .fadesIn = false}, muzzle, angle) {}

void RocketBullet::explode() {
    // The next update sees this and destroys the rocket.
    live = false;
    game.layer3->spawn<RocketBoom>(placeOf(*this));
    sounds::PlaySnd("boom2");
}
