/*
 * Builds the camp's screen, keeps one of its four tabs open and runs the curtain on entry and on
 * leaving. The start and menu buttons only begin the closing; update() then drives the curtain
 * frame by frame and, once it has shut, saves and shows the battle or the menu. The parts share
 * one quartermaster, whose signals make the counters flash and the quest tip refresh. What is
 * spawned later lies over what came before, so the order of the spawns matters.
 */
#include "com/camp/UpgradeState.h"

#include "com/camp/ComicsMenu.h"
#include "com/camp/GunsTab.h"
#include "com/camp/HatsTab.h"
#include "com/camp/HeroPanel.h"
#include "com/camp/PurseCounter.h"
#include "com/camp/QuestsTab.h"
#include "com/camp/StatsTab.h"
#include "com/progress/Rewards.h"
#include "com/shell/Main.h"
#include "com/shell/screens.h"
#include "lib/sounds.h"

namespace {

constexpr PurseCounter::Look XP_COUNT{"UpgXpCount_mc", {506, 33}, 30, {12, -19}, 54};
constexpr PurseCounter::Look COIN_COUNT{"UpgCoinCount_mc", {640, 33}, 23, {11, -15}, 94};

struct TabButton {
    const char* openKey;
    const char* closedKey;
    ZelPoint place;
};

// In the order of `_tabs`: row i gives the buttons for the window that addTabs puts at index i, so
// both lists have to change together.
constexpr TabButton TAB_BUTTONS[] = {
    {"UpgHeroBtn_mc", "UpgHeroBtnClosed_mc", {272, 92}},
    {"UpgGunsBtn_mc", "UpgGunsBtnClosed_mc", {391, 92}},
    {"UpgHatsBtn_mc", "UpgHatsBtnClosed_mc", {510, 92}},
    {"UpgQuestsBtn_mc", "UpgQuestsBtnClosed_mc", {629, 92}},
};

/// What lies over the camp's screen, each over those that came before it: the slots of those that have left
/// are cut out after each walk, so that the next to come is added last.
class OverlayLayer : public ZelEntity {
public:
    void update() override {
        ZelEntity::update();
        children.cutEmpty();
    }
};

}  // namespace

UpgradeState::UpgradeState() : _quartermaster(*Main::getInstance()) {}

void UpgradeState::create() {
    Screen::create();
    addGraphics();
    // Has to follow addGraphics, which makes `_overlays`. The comic comes on each entry with 15
    // days complete, not just on the first.
    if (_quartermaster.record().completeDays >= DAY_COUNT) _overlays->spawn<ComicsMenu>();
    Main::getInstance()->saveLoaded();
}

void UpgradeState::addGraphics() {
    spawn<ZelActor>("UpgBack_mc");
    addCounters();
    spawn<HeroPanel>(_quartermaster);
    addTabs();
    spawn<GameButton>("UpgStart_btn", 105, 398)->eventClick.addInstant(this, &UpgradeState::startbtnClick);
    spawn<GameButton>("UpgMenu_btn", 105, 450)->eventClick.addInstant(this, &UpgradeState::menubtnClick);

    // Reads the last tab's button, so addTabs has to run first. With that button at 629, 92 the
    // tip stands at 679, 58.
    const ZelButton& questsbtn = *_tabs.back().closedLook;
    _newquesttip = spawn<ZelActor>("UpgNewQuestTip_mc", questsbtn.x + 50, questsbtn.y - 34);
    _newquesttip->play();
    _quartermaster.eventQuestNews.add(this, &UpgradeState::updateNewQuestTip);
    // The signal tells only of later news, so a reward that already waits on entry needs this
    // first call.
    updateNewQuestTip();

    _logos.hangPortalLogo({370, 32});
    _overlays = spawn<OverlayLayer>();
    _changeLevel = _overlays->spawn<Curtain>();
}

void UpgradeState::addCounters() {
    const auto xpCount = spawn<PurseCounter>(_quartermaster, &ProgressRecord::expoints, XP_COUNT);
    _quartermaster.eventShortOfPoints.add(xpCount.get(), &PurseCounter::flash);
    const auto coinCount = spawn<PurseCounter>(_quartermaster, &ProgressRecord::coins, COIN_COUNT);
    _quartermaster.eventShortOfCoins.add(coinCount.get(), &PurseCounter::flash);
}

void UpgradeState::addTabs() {
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const auto& [openKey, closedKey, place] = TAB_BUTTONS[i];
        // The open look is never hidden: the button spawned after it in the same place covers it
        // until openTab hides that button.
        spawn<ZelActor>(openKey, place.x, place.y);
        _tabs[i].closedLook = spawn<GameButton>(closedKey, place.x, place.y);
        // Captures the index by value, since the loop's variables are gone by the time the button
        // is pressed.
        _tabs[i].closedLook->eventDown.add([this, i](ZelButton&) {
            openTab(_tabs[i]);
            sounds::PlaySnd("click");
        });
    }
    _tabs[0].window = spawn<StatsTab>(_quartermaster);
    _tabs[1].window = spawn<GunsTab>(_quartermaster);
    _tabs[2].window = spawn<HatsTab>(_quartermaster);
    _tabs[3].window = spawn<QuestsTab>(_quartermaster);
    openTab(_tabs.front());
}

// `wanted` has to be an element of `_tabs`, because tabs are told apart by address: a copy would
// match none and hide every window. The windows are only shown or hidden, never made anew.
void UpgradeState::openTab(const Tab& wanted) {
    for (const Tab& tab : _tabs) {
        tab.window->visible = &tab == &wanted;
        tab.closedLook->visible = &tab != &wanted;
    }
}

// Runs on each piece of quest news, so the sound comes again while a reward still waits, even if
// the tip was already visible.
void UpgradeState::updateNewQuestTip() {
    _newquesttip->visible = canClaimAny(_quartermaster.record());
    if (_newquesttip->visible) sounds::PlaySnd("pop");
}

void UpgradeState::update() {
    // Once the camp has been left, nothing of it runs on: all that it did is in its save, and what it would
    // still make would land in the next screen.
    if (updateCurtain()) return;
    Screen::update();
}

bool UpgradeState::updateCurtain() {
    if (!_changeLevel->isClosing()) {
        _changeLevel->open();
        return false;
    }
    // Called again in each frame of the closing until it answers true; till then the screen goes
    // on updating.
    if (!_changeLevel->close(_logos)) return false;

    Main::getInstance()->saveLoaded();
    if (_isMenuBack) {
        showMenu();
    } else {
        showBattle(Main::getInstance()->curDay);
    }
    return true;
}

void UpgradeState::startbtnClick(ZelButton&) {
    beginLeaving();
}

void UpgradeState::menubtnClick(ZelButton&) {
    // Is never cleared, so a click on start while the curtain closes still leads to the menu.
    _isMenuBack = true;
    beginLeaving();
}

void UpgradeState::beginLeaving() {
    // Over the overlays, and over any that comes while it closes.
    _changeLevel->beginClosing(*defGroup);
    sounds::PlaySnd("click");
}
