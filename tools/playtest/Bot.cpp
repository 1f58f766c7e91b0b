/*
 * Picks a gesture to suit the screen that the game shows, and hands it over one pose, and so one
 * frame, at a time. What is left of it survives between calls, so three calls of `play(1)` go on
 * as one `play(3)` would.
 */
#include "playtest/Bot.h"

#include "playtest/Shopper.h"
#include "zelkor/ZelG.h"
#include "zelkor/Zelkor.h"

namespace {

Gesture wait() {
    return {{SCREEN_CENTER}};
}

}  // namespace

void Bot::play(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The rest of a gesture planned for the old state could hit something in the new one, so
        // it is dropped along with the tactician's memory.
        if (_screen.lock() != ZelG::zelkor()->state) {
            _screen = ZelG::zelkor()->state;
            _gesture.clear();
            _tactician = {};
        }
        if (_gesture.empty()) _gesture = nextGesture();
        _game.perform({_gesture.front()});
        _gesture.erase(_gesture.begin());
    }
}

Gesture Bot::nextGesture() {
    if (_game.screen() == "battle") return battleGesture(*GameState::getInstance());
    if (_game.shows("ChangeLevel_mc")) return wait();
    return _game.screen() == "menu" ? clickWhenShown("MainMenuStart_mc") : campGesture();
}

Gesture Bot::campGesture() {
    // The camp's controls stay live under the comic, so the click that ends it goes where there are none.
    if (_game.shows("Comics1_mc")) return _game.shows("SkipLabel_mc") ? clickAt({5, 5}) : wait();
    const auto errand = nextErrand(_game.record());
    return errand ? CampHand(_game).nextGesture(*errand) : clickWhenShown("UpgStart_btn");
}

Gesture Bot::battleGesture(const GameState& battle) {
    if (battle.victoryGo) return clickWhenShown("BackMenuBtn_mc");
    if (battle.gamepause) return clickWhenShown("PauseOk_mc");
    return {_tactician.steer(battle)};
}

// Waiting is only for a button that is still faint; `find` throws when the scene has none.
Gesture Bot::clickWhenShown(std::string_view key) const {
    const SceneItem button = _game.find(key);
    return button.alpha < 1 ? wait() : clickAt(button.center());
}
