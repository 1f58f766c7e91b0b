/*
 * Each stage of the entrance waits for the one before: the shade at full alpha, the panel 20
 * pixels down, the button 20 pixels right.
 */
#include "com/battle/overlays/VictoryMenu.h"

VictoryMenu::VictoryMenu()
    : _popup(addPart(game.isFail ? "DefeatMenu_mc" : "VictoryMenu_mc", {360, 200})),
      _backbtn(addExitButton("BackMenuBtn_mc", {340, 318})) {}

void VictoryMenu::animate() {
    if (shadow->alpha() < 1) return fadeBy(*shadow, FADE_STEP);
    if (!slideIn(*_popup, &ZelEntity::y, 220, FADE_STEP)) slideIn(*_backbtn, &ZelEntity::x, 360, FADE_STEP);
}
