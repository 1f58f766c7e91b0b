/*
 * Builds parts that fade in together and keeps the switches in a second list as well, because they
 * also need stopping at their rest frames. Each switch mirrors a flag of Main. Once leaving has
 * begun, the switches and the OK button ignore clicks.
 */
#include "com/battle/overlays/PauseMenu.h"

#include "com/shell/Main.h"
#include "lib/sounds.h"

namespace {

// A switch's animation turns it off, rests, turns it on and rests.
constexpr int TURNING_OFF = 2, OFF = 11, TURNING_ON = 12, ON = 23;

}  // namespace

PauseMenu::PauseMenu() {
    _parts = {shadow, addPart("PauseBack_mc", SCREEN_CENTER)};
    addSwitch({432, 239}, &Main::soundBol, &Main::toggleSound);
    addSwitch({432, 187}, &Main::musicBol, &Main::toggleMusic);
    _parts.push_back(addExitButton("PauseMenuBtn_mc", {282, 334}));

    const auto okbtn = addPart<GameButton>("PauseOk_mc", {438, 334});
    okbtn->eventClick.add(this, &PauseMenu::okbtnClick);
    _parts.push_back(okbtn);
}

void PauseMenu::addSwitch(ZelPoint place, bool Main::*flag, void (Main::*toggle)()) {
    Main* root = Main::getInstance();
    const auto button = addPart("OnOffPause_mc", place);
    button->stopAtFrame(root->*flag ? ON : OFF);
    // The handler outlives this call, so it holds copies of root, flag and toggle.
    button->eventClick.add([=, this](ZelActor& clicked) {
        if (isLeaving()) return;
        (root->*toggle)();
        // The flag already holds the new state here: turning the sound off plays from frame 2, and
        // animate() stops it at 11.
        clicked.playFromFrame(root->*flag ? TURNING_ON : TURNING_OFF);
        sounds::PlaySnd("click");
    });
    _parts.push_back(button);
    _switches.push_back(button);
}

void PauseMenu::animate() {
    for (const auto& button : _switches) {
        // Without the stop at OFF, a switch would run on into its turning-on frames.
        if (button->currentFrame == OFF || button->currentFrame == ON) button->stop();
    }
    for (const auto& part : _parts) fadeBy(*part, QUICK_FADE_STEP);
}

void PauseMenu::okbtnClick(ZelButton&) {
    if (isLeaving()) return;
    logos.takeDown();
    game.resume();
    sounds::PlaySnd("click");
}
