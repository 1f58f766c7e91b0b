/*
 * Sets the crack at whole pixels, plays it once and leaves its lingering and fading to `FadeOut`.
 */
#include "com/battle/enemies/AddEarth.h"

AddEarth::AddEarth(ZelPoint place) : ZelActor("Boss3Earth_mc", toInt(place.x), toInt(place.y)) {
    playOnce(*this);
}

void AddEarth::update() {
    if (alpha() == 0) return destroy();
    _fade.step(*this);
    ZelActor::update();
}
