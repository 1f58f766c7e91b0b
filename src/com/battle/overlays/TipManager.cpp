/*
 * Both pages use the same picture parts and button. The pictures slide down 20 pixels, one a
 * frame, and so arrive together.
 */
#include "com/battle/overlays/TipManager.h"

#include "lib/sounds.h"

TipManager::TipManager()
    : _back(addPart("TipBack_mc", {360, 220})),
      _anim(addPart("Tip1Anim_mc", {366, 213})),
      _okbtn(addPart<GameButton>("PauseOk_mc", {360, 384})) {
    _anim->play();
    _okbtn->eventClick.add(this, &TipManager::okbtnClick);
}

void TipManager::update() {
    slideIn(*_back, &ZelEntity::y, 240, QUICK_FADE_STEP);
    slideIn(*_anim, &ZelEntity::y, 233, QUICK_FADE_STEP);
    fadeBy(*_okbtn, QUICK_FADE_STEP);
    Overlay::update();
}

void TipManager::okbtnClick(ZelButton&) {
    sounds::PlaySnd("click");
    // The exchange answers the old value: false on the first click, which turns the page, and true
    // on the second.
    if (std::exchange(_isOnLastPage, true)) return game.resume();

    _back->addAnimationFromCache("Tip2Back_mc");
    _anim->addAnimationFromCache("Tip2Anim_mc");
    // It points at the grenades in the HUD.
    const auto grenade = addPart("Tip2Animb_mc", {650, 390});
    // addPart() left it clear, and update() does not fade this part in.
    grenade->setAlpha(1);
    grenade->play();
}
