/*
 * Starts the game on the headless platform and then stands between it and the tools. The tree of
 * entities becomes a flat list of items, and gestures become pointer events with a frame for each
 * pose. Each query walks the scene afresh, so an item taken before a frame may be out of place
 * after it.
 */
#include "playtest/GameDriver.h"

#include <stdexcept>

#include "com/battle/GameState.h"
#include "com/camp/UpgradeState.h"
#include "com/shell/Preloader.h"
#include "lib/musicEnv.h"
#include "lib/sounds.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelLabel.h"

namespace {

/// The menu's first frame follows this moment, whether or not there was art to cache.
constexpr std::uint32_t LOADED_AT_MS = 200;

// Goes depth first with the parent before its children, which gives the list its order. An entity
// that is invisible or does not exist takes its whole subtree with it.
void describe(const ZelEntity& entity, std::vector<SceneItem>& items) {
    if (!entity.exists || !entity.visible) return;

    const ZelPoint place = entity.getScreenPosition();
    // Keeps the bounds' offset from the entity's global position and applies it to the position on
    // the screen: with bounds at 110, the entity at 100 and its place at 30, the box starts at 40.
    const ZelRect box{entity.bounds.x + place.x - entity.globalX, entity.bounds.y + place.y - entity.globalY,
                      entity.bounds.width, entity.bounds.height};
    const auto* animated = dynamic_cast<const ZelAnimated*>(&entity);
    if (const auto* label = dynamic_cast<const ZelLabel*>(&entity)) {
        items.push_back({"", label->text(), 0, box, label->alpha()});
    } else if (animated && animated->animation()) {
        // The cast is to a reference, so an animated entity that is not drawable throws
        // `std::bad_cast`.
        items.push_back({animated->animation()->name, "", animated->shownFrame(), box,
                         dynamic_cast<const ZelDrawable&>(entity).alpha()});
    }
    entity.children.forEach([&](const ZelEntity& child) { describe(child, items); });
}

std::string soundName(const std::string& file) {
    for (const auto table :
         {std::span<const SoundAsset>(sounds::CATALOGUE), std::span<const SoundAsset>(musicEnv::TRACKS)}) {
        const auto asset = std::ranges::find(table, file, &SoundAsset::file);
        if (asset != table.end()) return std::string(asset->name);
    }
    // A file in neither table goes by its own name.
    return file;
}

}  // namespace

GameDriver::GameDriver(const GameOptions& options) : machine(options.seed, options.saveFolder) {
    if (!options.moduleAddress.empty()) machine.address = options.moduleAddress;
    if (options.save) Cookie(Main::STORE_NAME).put(Main::SAVE_KEY, options.save->toList());

    // Shared by all drivers in the process: the first one hands the preloader the whole list, and
    // later ones an empty one.
    static bool isArtCached = false;
    const auto clips =
        std::span<const std::string_view>(ASSET_LIST).first(isArtCached ? 0 : ASSET_LIST.size());
    machine.stage().spawnChild<Preloader>(clips)->testBol = options.isBranded;
    if (options.hasPortal) machine.portal().deliver();
    machine.runFrames(1);
    // Tops the clock up to the fixed moment: if it stands at 33 ms after that frame, it advances
    // by 167.
    machine.advance(static_cast<int>(LOADED_AT_MS - machine.milliseconds()));
    // Set only now, so that if anything above throws, the next driver loads the art again.
    isArtCached = true;
}

std::string_view GameDriver::screen() const {
    if (dynamic_cast<GameState*>(ZelG::state())) return "battle";
    // Any state that is neither battle nor camp counts as the menu.
    return dynamic_cast<UpgradeState*>(ZelG::state()) ? "camp" : "menu";
}

std::vector<SceneItem> GameDriver::scene() const {
    std::vector<SceneItem> items;
    describe(*ZelG::state()->defGroup, items);
    return items;
}

std::vector<SceneItem> GameDriver::findAll(std::string_view key) const {
    std::vector<SceneItem> items = scene();
    std::erase_if(items, [&](const SceneItem& item) { return item.key != key; });
    return items;
}

SceneItem GameDriver::find(std::string_view key) const {
    const std::vector<SceneItem> items = findAll(key);
    if (items.empty())
        throw std::runtime_error("The " + std::string(screen()) + " shows no " + std::string(key) + ".");
    return items.front();
}

std::vector<std::string> GameDriver::takeSounds() {
    std::vector<std::string> names = machine.audio().takeNames();
    std::ranges::transform(names, names.begin(), soundName);
    return names;
}

std::vector<std::string> GameDriver::takeAchievements() {
    std::vector<std::string> names;
    // Takes the reports and leaves an empty list behind, so none is given twice.
    for (const auto& report : std::exchange(machine.portal().client->reports, {}))
        names.push_back(report.name);
    return names;
}

int GameDriver::runUntil(const std::function<bool()>& condition, int limit) {
    // The condition is tested before the first frame, so the answer is 0 if it holds already.
    for (int frames = 0; frames <= limit; ++frames, run()) {
        if (condition()) return frames;
    }
    throw std::runtime_error("Still waiting after " + std::to_string(limit) + " frames.");
}

void GameDriver::setButton(bool isDown) {
    // `std::exchange` stores the new state and gives the old one; when they are equal, the machine
    // gets no event.
    if (std::exchange(_isButtonDown, isDown) == isDown) return;
    isDown ? machine.press() : machine.release();
}

void GameDriver::perform(const Gesture& gesture) {
    for (const auto& [place, isDown] : gesture) {
        // The pointer moves before the button changes, so that a press or release happens at the
        // pose's own place. The frame then lets the game see both.
        machine.movePointer(place.x, place.y);
        setButton(isDown);
        run();
    }
}

void GameDriver::enterCamp() {
    click("MainMenuStart_mc");
    runUntil([this] { return screen() == "camp"; });
}

void GameDriver::enterBattle() {
    click("UpgStart_btn");
    runUntil([this] { return screen() == "battle"; });
}
