/*
 * A click on the exit button starts the curtain, and update() moves it each frame until close()
 * answers true; only then does the camp appear. Until that frame animate() keeps running.
 */
#include "com/battle/overlays/ExitOverlay.h"

#include "com/shell/screens.h"
#include "lib/musicEnv.h"
#include "lib/sounds.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"

ExitOverlay::ExitOverlay() : shadow(addPart("ShadowMenu_mc", SCREEN_CENTER)) {
    logos.hangPortalLogo({360, 445});
}

std::shared_ptr<ZelButton> ExitOverlay::addExitButton(std::string_view cacheKey, ZelPoint place) {
    auto button = addPart<GameButton>(cacheKey, place);
    button->eventClick.add(this, &ExitOverlay::beginLeaving);
    return button;
}

void ExitOverlay::beginLeaving(ZelButton&) {
    // A second click during the closing must not take the day's experience into the record again.
    if (isLeaving()) return;
    game.keepProgress();
    _changeLevel2->beginClosing(*this);
    sounds::PlaySnd("click");
}

void ExitOverlay::update() {
    if (isLeaving() && _changeLevel2->close(logos)) {
        ZelG::camera->focusOn(0, 0);
        showCamp();
        musicEnv::fadeTo("menutheme");
        return;
    }
    animate();
    Overlay::update();
}
