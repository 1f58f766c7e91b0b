/*
 * Ties a battle object to the current battle and to Main.
 */
#include "com/battle/BattleObject.h"

#include "com/shell/Main.h"
#include "platform/Platform.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"

// Both instances must exist by now, since they are dereferenced here.
BattleObject::BattleObject() : game(*GameState::getInstance()), main(*Main::getInstance()) {}

int BattleObject::roll(int count) {
    return toInt(platform::random() * count);
}

void BattleObject::shakeView() {
    ZelG::camera->shake(/*intensity=*/2, /*count=*/4);
}
