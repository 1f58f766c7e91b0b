/*
 * Each function hands the framework a newly made state, so a screen's fields start afresh whenever
 * it is entered.
 */
#include "com/shell/screens.h"

#include "com/battle/GameState.h"
#include "com/camp/UpgradeState.h"
#include "com/shell/MenuState.h"
#include "zelkor/ZelG.h"

void showMenu() {
    ZelG::switchState(std::make_shared<MenuState>());
}

void showCamp() {
    ZelG::switchState(std::make_shared<UpgradeState>());
}

void showBattle(int day) {
    ZelG::switchState(std::make_shared<GameState>(day));
}
