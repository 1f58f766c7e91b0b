/*
 * A wind-up and a swing take turns, switched by _canAttack. While it is false, update() runs only
 * swing() and leaves _isAttack true, so the enemy stays held until the swing is over.
 */
#include "com/battle/enemies/MeleeAttack.h"

#include "com/battle/Hero.h"
#include "lib/sounds.h"

void MeleeAttack::update() {
    if (!_canAttack) return swing();

    _isAttack = _attacker.distanceToHero() < REACH;
    if (_isAttack) {
        windUp();
    } else {
        _attackCount = 0;
    }
}

void MeleeAttack::windUp() {
    _attacker.halt();
    if (_traits.windUpClip) _attacker.figure().switchAnimation(_traits.windUpClip);
    // With windUpFrames = 5 the first five calls return here and the sixth starts the clip
    // "attack".
    if (++_attackCount <= _traits.windUpFrames) return;

    _attacker.figure().switchAnimation("attack");
    _attackCount = 0;
    _canAttack = false;
}

void MeleeAttack::swing() {
    const ZelActor& figure = _attacker.figure();
    if (figure.currentFrame == _traits.strikeFrame) {
        sounds::PlaySnd(_traits.sound);
        if (_traits.shakesView) shakeView();
        game.hero->hit(_traits.damage);
    }
    _canAttack = _attacker.distanceToHero() > REACH || figure.isOnLastFrame();
}
