#include "com/camp/UpgradeState.h"

#include "com/shell/Main.h"
#include "com/shell/screens.h"
#include "lib/sounds.h"

namespace {

void save() {
    Main& main = *Main::getInstance();
    if (main.typeSave == Main::LOCAL_SAVE) main.saveGame();
}

}  // namespace

void UpgradeState::create() {
    Screen::create();
    spawn<ZelActor>("UpgBack_mc");
    spawn<GameButton>("UpgStart_btn", 105, 398)->eventClick.addInstant(this, &UpgradeState::startbtnClick);
    spawn<GameButton>("UpgMenu_btn", 105, 450)->eventClick.addInstant(this, &UpgradeState::menubtnClick);
    _logos.hangPortalLogo({370, 32});
    _changeLevel = spawn<Curtain>();
    save();
}

void UpgradeState::update() {
    updateCurtain();
    Screen::update();
}

void UpgradeState::updateCurtain() {
    if (!_changeLevel->isClosing()) return _changeLevel->open();
    if (!_changeLevel->close(_logos)) return;

    save();
    if (_isMenuBack) {
        showMenu();
    } else {
        showBattle(Main::getInstance()->curDay);
    }
}

void UpgradeState::startbtnClick(ZelButton&) {
    beginLeaving();
}

void UpgradeState::menubtnClick(ZelButton&) {
    _isMenuBack = true;
    beginLeaving();
}

void UpgradeState::beginLeaving() {
    _changeLevel->beginClosing(*defGroup);
    sounds::PlaySnd("click");
}
