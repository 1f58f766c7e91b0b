/*
 * Keeps the gun on the hero and fires from two separate cooldowns, one for single bullets and one
 * for the fan. `shootAtHero` spends them, and `reload` advances them.
 */
#include "com/battle/enemies/BossGun.h"

#include "com/battle/Hero.h"
#include "com/battle/projectiles/BossBullet.h"

BossGun::BossGun(const BossGunTraits& traits)
    : Firearm(traits.place, traits.clip, traits.deathClip),
      _mount(traits.mount),
      _shot(traits.shotFrames),
      _megashot(traits.volleyFrames, /*isReady=*/false) {}

void BossGun::shootAtHero(bool isInRange) {
    // Before the range test, so the barrel follows the hero even when he is too far away.
    aimAt(placeOf(*game.hero));
    if (!isInRange) return;
    if (_shot.use()) fire({0});
    if (_megashot.use()) {
        fire({0, -Shot::FAN_ANGLE, Shot::FAN_ANGLE});
        // A fan also starts the wait for the next single bullet, which would otherwise come right
        // behind it.
        _shot.restart();
    }
}

void BossGun::fire(std::initializer_list<double> offAim) {
    for (const double degrees : offAim) game.layer3->spawn<BossBullet>(muzzle(), shotAngle() + degrees);
    recoil();
}

void BossGun::reload() {
    _shot.tick();
    _megashot.tick();
    settle();
}
