#pragma once

#include "VNI2.h"
#include "com/shell/AssetList.h"
#include "zelkor/ZelAssetLoader.h"

/// The game's entry: it starts the portal link, shows the loading screen while the art is cached, and then
/// makes `Main`. The clips are built ahead on every core from the start, and cached in steps once the loading
/// screen has been shown. Art that cannot be loaded throws out of the platform's loop, which ends the
/// program.
class Preloader : public platform::DisplayContainer {
public:
    /// A process that has run the game before has its clips cached already, and may name none.
    explicit Preloader(std::span<const std::string_view> clips = ASSET_LIST);

    bool testBol = false;  ///< Becomes `canzqClick` of `Main`.

private:
    void buildLoadingScreen();
    void checkFrame();
    void queueResources();
    void onLoadProgress(ZelAssetLoader&, double share);
    void onLoadComplete(ZelAssetLoader& loader);

    std::span<const std::string_view> _clips;
    std::shared_ptr<VNI2> _vni2 = spawnChild<VNI2>();
    std::shared_ptr<platform::Clip> _loadMenu;
    std::shared_ptr<ZelAssetLoader> _loader;
    platform::Subscription _frames, _vantuClick;
    platform::Scheduler::Ticket _caching;
};
