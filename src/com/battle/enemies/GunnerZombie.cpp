/*
 * Brings the zombie within its range, keeps the gun on the hero and fires a bullet when he is near
 * enough and the reload is over. The gun and the optional arm are actors of their own, so turning
 * and dying must be passed on to them as well as to the body.
 */
#include "com/battle/enemies/GunnerZombie.h"

#include "com/battle/Hero.h"
#include "com/battle/projectiles/ZombiBullet.h"
#include "lib/sounds.h"

GunnerZombie::GunnerZombie(const GunnerTraits& traits, Edge edge)
    : Zombie(traits.zombie, edge),
      _traits(traits),
      _gun(spawn<Firearm>(traits.gunMount.facingRight, traits.gunClip)),
      _reload(traits.reloadFrames) {
    const ZelPoint shoulder = traits.armMount.facingRight;
    // Spawned after the gun, over which it is drawn.
    if (traits.armClip) _arm = spawn<ZelActor>(traits.armClip, shoulder.x, shoulder.y);
}

void GunnerZombie::hunt() {
    keepRange(_traits.range, _traits.gait, _traits.zombie.enemy.idleClip);
    _gun->aimAt(placeOf(*game.hero));
    // The range is tested first: with the hero too far away `use` is not called, and a finished
    // reload is kept for later.
    if (isHeroInFireRange() && _reload.use()) {
        game.layer3->spawn<ZombiBullet>(_gun->muzzle(), _gun->shotAngle(), _traits.damage);
        _gun->recoil();
    }
    _reload.tick();
    _gun->settle();
}

void GunnerZombie::face(Facing facing) {
    Zombie::face(facing);
    _traits.gunMount.turn(*_gun, facing);
    if (_arm) _traits.armMount.turn(*_arm, facing);
}

void GunnerZombie::standDown() {
    Zombie::standDown();
    _gun->rest();
}

void GunnerZombie::cryOut() {
    Zombie::cryOut();
    if (_traits.crashSound) sounds::PlaySnd(_traits.crashSound);
}

void GunnerZombie::playDeath() {
    Zombie::playDeath();
    // Gun and arm are no part of the body's death clip and would otherwise stay in place above it.
    remove(*_gun);
    if (_arm) remove(*_arm);
}
