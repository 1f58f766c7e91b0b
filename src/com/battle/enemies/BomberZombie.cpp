/*
 * Chases the hero until he is closer than the trigger distance, then hurts him and calls `perish`
 * directly, which bypasses `die` and with it the bullets of `cryOut`.
 */
#include "com/battle/enemies/BomberZombie.h"

#include "com/battle/Hero.h"
#include "com/battle/projectiles/ZombiBullet.h"
#include "lib/sounds.h"

void BomberZombie::hunt() {
    chaseHero(_traits.gait);
    if (distanceToHero() >= _traits.triggerDistance) return;

    shakeView();
    game.hero->hit(_traits.blastDamage);
    sounds::PlaySnd("boom");
    perish();
}

void BomberZombie::cryOut() {
    Zombie::cryOut();
    // A quarter turn apart; -360 is the same heading as 0.
    for (const double direction : {90, -90, 180, -360}) {
        game.layer3->spawn<ZombiBullet>(placeOf(*this), direction, _traits.shrapnelDamage);
    }
}
