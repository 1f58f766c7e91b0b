/*
 * Sets up the game once the root reaches the stage, and moves the player's record to and from the
 * local store. init() prepares the shared instance, the store and the font before startGame()
 * makes the first screen, which reads that instance. Saving on exit is held back until typeSave
 * shows that a record has been loaded.
 */
#include "com/shell/Main.h"

#include "com/shell/GameLabel.h"
#include "com/shell/MenuState.h"
#include "com/shell/Screen.h"
#include "com/shell/links.h"
#include "lib/musicEnv.h"
#include "lib/sounds.h"
#include "platform/Platform.h"
#include "platform/text/Font.h"
#include "zelkor/ZelG.h"
#include "zelkor/Zelkor.h"

namespace {

constexpr int FRAME_RATE = 60;

}  // namespace

Main::Main(bool isBranded, std::shared_ptr<VNI2> portalLink)
    : vni(std::move(portalLink)), canzqClick(isBranded) {}

Main::~Main() {
    // The screens go while the record that they read is still here.
    while (!children().empty()) removeChild(*children().back());
    if (_instance == this) _instance = nullptr;
}

void Main::onAddedToStage() {
    if (_instance != this) init();
}

void Main::init() {
    stage()->showsFocusRect = false;
    _instance = this;
    vni->main = this;
    addChild(vni);
    localSaves.emplace(STORE_NAME);
    // Called for curDomain alone; with no names the answer is false.
    isUrl({});
    platform::registerFont(GAME_FONT, platform::builtInFont());
    _exit = platform::Platform::current().mobile().exiting.subscribe([this] { saveBeforeExit(); });
    startGame();
}

void Main::startGame() {
    musicEnv::init();
    sounds::init(SCREEN_WIDTH, SCREEN_HEIGHT);
    musicEnv::fadeTo("menutheme");
    spawnChild<Zelkor>(std::make_shared<MenuState>, FRAME_RATE);
    ZelG::setDebugMode(false);
}

bool Main::isUrl(std::span<const std::string> names) {
    curDomain = domainOf(platform::Platform::current().moduleAddress());
    return std::ranges::find(names, curDomain) != names.end();
}

void Main::saveGame() {
    localSaves->put(SAVE_KEY, toList());
}

void Main::loadGame() {
    const nlohmann::json saves = localSaves->get(SAVE_KEY);
    if (saves.is_array()) {
        if (!fromList(saves)) localSaves->keepCopy("some of its values had to be replaced");
        return;
    }

    // An empty store is simply filled; one with anything but an array under the key is set aside
    // first.
    if (localSaves->isExist()) localSaves->setAside("it holds no saved game");
    fromList(nlohmann::json::array());
    saveGame();
}

void Main::saveLoaded() {
    if (typeSave == LOCAL_SAVE) saveGame();
}

void Main::saveBeforeExit() {
    if (typeSave != LOCAL_SAVE) return;
    // Must come before saveGame(), or what the screen still holds apart would be missing from the
    // save.
    if (auto* screen = dynamic_cast<Screen*>(ZelG::state())) screen->keepProgress();
    saveGame();
}

void Main::toggleMusic() {
    // played() starts the track through fadeTo(), which plays nothing while musEnable is false, so
    // the flag is set first.
    musicEnv::musEnable = musicBol = !musicBol;
    musicEnv::played(musicBol);
}

void Main::toggleSound() {
    sounds::sndEnable = soundBol = !soundBol;
}
