/*
 * Flies an enemy's shot, which tests for cover first and for the hero only after that.
 */
#include "com/battle/projectiles/ZombiBullet.h"

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "lib/sounds.h"

ZombiBullet::ZombiBullet(ZelPoint muzzle, double angle, int damage)
    : Shot({.clip = "ZombiBullet_mc", .speed = 4, .headStart = 5, .fadesIn = true}, muzzle, angle),
      damage(damage) {
    sounds::PlaySnd("pistol");
}

void ZombiBullet::collide() {
    if (game.yard->stopsShots(placeOf(*this))) return endOnObstacle();
    strikeHero();
}

void ZombiBullet::strikeHero() {
    Hero& hero = *game.hero;
    // A miss or a dead hero leaves the shot live, so it flies on and tests again next frame.
    if (hero.deathBol || !hero.hitTest(x, y)) return;
    hero.hit(damage);
    endOnTarget();
}
