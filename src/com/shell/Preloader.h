#pragma once

#include "VNI2.h"
#include "com/shell/AssetList.h"
#include "zelkor/ZelAssetLoader.h"

/// The game's entry: it starts the portal link, shows the loading screen while the art is cached, and then
/// makes `Main`. The clips are built ahead on threads of their own from the start, and cached in steps once
/// the loading screen has been shown. Art that cannot be loaded throws out of the platform's loop, which ends
/// the program.
class Preloader : public platform::DisplayContainer {
public:
    /// Sets the clips being built, which needs no platform yet: a program may begin before it opens its
    /// window, and give the loader to its preloader then.
    static std::shared_ptr<ZelAssetLoader> buildAhead(std::span<const std::string_view> clips = ASSET_LIST);

    /// A process that has run the game before has its clips cached already, and may name none.
    explicit Preloader(std::span<const std::string_view> clips = ASSET_LIST);
    /// Caches the clips that `buildAhead` has set going.
    explicit Preloader(std::shared_ptr<ZelAssetLoader> clips);

    bool testBol = false;  ///< Becomes `canzqClick` of `Main`.

private:
    void buildLoadingScreen();
    void checkFrame();
    void onLoadProgress(ZelAssetLoader&, double share);
    void onLoadComplete(ZelAssetLoader& loader);

    std::shared_ptr<VNI2> _vni2 = spawnChild<VNI2>();
    std::shared_ptr<platform::Clip> _loadMenu;
    std::shared_ptr<ZelAssetLoader> _loader;
    platform::Subscription _frames, _vantuClick;
    platform::Scheduler::Ticket _caching;
};
