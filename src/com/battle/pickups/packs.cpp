/*
 * Health and armour stop at their maximum: 90 of 100 with an increase of 30 gives 100. Grenades
 * have no cap.
 */
#include "com/battle/pickups/packs.h"

#include "com/battle/Hero.h"
#include "com/battle/Hud.h"

void HealthPack::onOpen() {
    game.hero->curHP = std::min(game.hero->curHP + main.healthInc, game.hero->maxHP);
}

void ArmorPack::onOpen() {
    game.curAR = std::min(game.curAR + main.armorInc, game.maxAR);
}

void AmmoPack::onPickUp() {
    game.hero->grenadeCount += main.grenadeInc;
    game.hud->updateGrenade();
}
