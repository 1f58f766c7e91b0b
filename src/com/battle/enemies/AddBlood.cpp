/*
 * Starts the stain invisible and adds 0.01 of alpha a frame, about a hundred frames to full
 * strength.
 */
#include "com/battle/enemies/AddBlood.h"

#include "com/battle/effects.h"

AddBlood::AddBlood(ZelPoint place, int picture)
    : ZelActor("ZombiBlood" + std::to_string(picture) + "_mc", place.x, place.y) {
    setAlpha(0);
}

void AddBlood::update() {
    fadeBy(*this, 0.01);
    ZelActor::update();
}
