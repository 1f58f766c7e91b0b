#include "com/shell/Preloader.h"

#include <algorithm>
#include <thread>

#include "com/shell/Main.h"
#include "com/shell/Screen.h"
#include "com/shell/art.h"
#include "com/shell/links.h"
#include "lib/gameAssets.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"

namespace {

constexpr int CLIPS_PER_STEP = 5;
/// Threads beyond these wait on one another more than they paint, for the font and for the process's memory
/// map as their heaps grow, and each holds pictures and rasters of its own in the making: more only cost
/// memory.
constexpr unsigned MOST_ART_THREADS = 7;
constexpr int PREPARING_CAPTION = 2;

void prefetchSounds() {
    std::vector<platform::Resource> files;
    std::ranges::copy_if(gameAssets(), std::back_inserter(files), [](const platform::Resource& file) {
        // The music is decoded while it plays.
        return file.name.ends_with(".ogg") && !file.name.starts_with("music/");
    });
    platform::Platform::current().audio().prefetch(files);
}

}  // namespace

Preloader::Preloader(std::span<const std::string_view> clips) : _clips(clips) {
    _frames = platform::Platform::current().stage().enterFrame.subscribe([this] { checkFrame(); });
    buildLoadingScreen();
    queueResources();
}

void Preloader::buildLoadingScreen() {
    _loadMenu = gameArt().make("LoaderMenu");
    _loadMenu->x = SCREEN_CENTER.x;
    _loadMenu->y = SCREEN_CENTER.y;
    _loadMenu->child("zqbtn").visible = false;
    _vantuClick =
        _loadMenu->child("vantubtn").click.subscribe([](const platform::PointerEvent&) { openStorePage(); });
    addChild(_loadMenu);
}

void Preloader::checkFrame() {
    // The program arrives in one piece, so by its first frame there is nothing left to wait for.
    _frames.cancel();
    _loadMenu->child("LoadingLabel").gotoAndStop(PREPARING_CAPTION);
    // After this frame has been shown.
    _caching = platform::Platform::current().soon([loader = _loader] { loader->start(); });
}

void Preloader::queueResources() {
    prefetchSounds();
    const auto loader = _loader = std::make_shared<ZelAssetLoader>();
    for (const std::string_view key : _clips) loader->addClip(gameArt().source(std::string(key)));
    loader->eventComplete.add(this, &Preloader::onLoadComplete);
    loader->eventProcess.add(this, &Preloader::onLoadProgress);
    loader->countPerStep = CLIPS_PER_STEP;
    loader->workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, MOST_ART_THREADS));
    platform::mapLargeBlocksApart(true);
    loader->buildAhead();
}

void Preloader::onLoadProgress(ZelAssetLoader&, double share) {
    _loadMenu->child("Progress").gotoAndStop(toInt(share * 100));
}

void Preloader::onLoadComplete(ZelAssetLoader& loader) {
    loader.destroy();
    _loader.reset();
    _vantuClick.cancel();
    std::exchange(_loadMenu, nullptr)->removeFromParent();
    gameArt().releasePieces();
    platform::mapLargeBlocksApart(false);
    spawnChild<Main>(testBol, _vni2);
}
