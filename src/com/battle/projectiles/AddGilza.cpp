/*
 * Being in layer1 is what marks the casing as landed: its last frame moves it there, and later
 * updates fade it until it is gone.
 */
#include "com/battle/projectiles/AddGilza.h"

AddGilza::AddGilza(ZelPoint place) : ZelActor("Gilza_mc", toInt(place.x), toInt(place.y)) {
    playOnce(*this);
}

void AddGilza::update() {
    if (game.layer1->contains(*this)) {
        _fade.step(*this);
        if (alpha() == 0) return destroy();
    } else if (isOnLastFrame()) {
        game.layer1->add(share(*this));
    }
    ZelActor::update();
}
