/*
 * Decides what a hero's shot strikes in a frame: cover is tested first and ends the shot, so an
 * enemy standing on a covered spot is not hurt.
 */
#include "com/battle/projectiles/HeroShot.h"

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/Boss1.h"

void HeroShot::collide() {
    if (game.yard->stopsShots(placeOf(*this))) return endOnObstacle();
    if (Enemy* victim = findVictim()) {
        victim->hit(game.hero->heropower);
        endOnTarget();
    }
}

Enemy* HeroShot::findVictim() const {
    // Going from the back, the later of two overlapping enemies takes the hit; the boss is tried
    // only when none of them does.
    for (auto enemy = game.zombiesArr.rbegin(); enemy != game.zombiesArr.rend(); ++enemy) {
        if (!(*enemy)->deathBol && (*enemy)->hitTest(x, y)) return enemy->get();
    }
    Boss1* boss = game.boss1.get();
    return boss && !boss->deathBol && boss->mainbody->hitTest(x, y) ? boss : nullptr;
}
