/*
 * Builds the title screen, opens the curtain on it and waits for Start. update() steps the curtain
 * each frame: opening until Start is clicked, then closing, and when that is done it changes to
 * the camp. The player's save is loaded at the click, before the curtain starts to close, so the
 * camp finds the record ready.
 */
#include "com/shell/MenuState.h"

#include "com/shell/Main.h"
#include "com/shell/links.h"
#include "com/shell/screens.h"
#include "lib/sounds.h"

namespace {

void showSwitch(ZelButton& button, bool isOn) {
    button.switchAnimation(isOn ? "on" : "off");
}

}  // namespace

void MenuState::create() {
    Screen::create();
    const Main& main = *Main::getInstance();

    spawn<ZelActor>("MainMenuBack_mc", SCREEN_CENTER.x, SCREEN_CENTER.y);
    spawn<GameButton>("MainMenuStart_mc", 360, 432)->eventClick.add(this, &MenuState::startbtnClick);
    if (main.canzqClick)
        spawn<GameButton>("MainMenuMore_mc", 226, 438)->eventClick.add(this, &MenuState::morebtnClick);
    addSwitch("MainMusicOn_mc", "MainMusicOff_mc", 641, main.musicBol)
        ->eventClick.add(this, &MenuState::musicbtnClick);
    addSwitch("MainSoundOn_mc", "MainSoundOff_mc", 687, main.soundBol)
        ->eventClick.add(this, &MenuState::soundbtnClick);
    _changeLevel = spawn<Curtain>();

    _logos.hangPortalLogo({58, 438});
    _logos.hangAccountLogo({653, 438});
}

void MenuState::update() {
    _logos.update();
    if (!_changeLevel->isClosing()) {
        _changeLevel->open();
    } else if (_changeLevel->close(_logos)) {
        showCamp();
    }
    Screen::update();
}

std::shared_ptr<ZelButton> MenuState::addSwitch(std::string_view onKey, std::string_view offKey, double atX,
                                                bool isOn) {
    auto button = spawn<GameButton>(onKey, atX, 35);
    button->addAnimationFromCache(onKey, "on");
    button->addAnimationFromCache(offKey, "off");
    showSwitch(*button, isOn);
    return button;
}

void MenuState::startbtnClick(ZelButton&) {
    // A second click would load the save again and set the curtain back to clear.
    if (_changeLevel->isClosing()) return;

    Main& main = *Main::getInstance();
    // In an empty store the present record is saved first, so that loadGame() finds one to read.
    if (!main.localSaves->isExist()) main.saveGame();
    main.loadGame();
    // From here on saveLoaded() and saveBeforeExit() write; set earlier, it could let an unloaded
    // record replace the save.
    main.typeSave = Main::LOCAL_SAVE;
    _changeLevel->beginClosing(*defGroup);
    sounds::PlaySnd("click");
}

void MenuState::musicbtnClick(ZelButton& button) {
    Main::getInstance()->toggleMusic();
    // Read after the toggle, so the button shows the new state.
    showSwitch(button, Main::getInstance()->musicBol);
    sounds::PlaySnd("click");
}

void MenuState::soundbtnClick(ZelButton& button) {
    Main::getInstance()->toggleSound();
    showSwitch(button, Main::getInstance()->soundBol);
    sounds::PlaySnd("click");
}

void MenuState::morebtnClick(ZelButton&) {
    sounds::PlaySnd("click");
    openPortalPage("g_moregames");
}
