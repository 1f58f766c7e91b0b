#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace platform {

struct AdvertEvent {
    enum Kind {
        INIT_OK,
        INIT_FAIL,
        SHOW_OK,
        SHOW_FAIL,
        CACHE_OK,
        CACHE_FAIL,
        LEFT_APPLICATION,
        OPENED,
        CLOSED,
    };
    /// The name of each kind.
    static constexpr auto TYPES = std::to_array<std::string_view>({
        "initOk",
        "initFail",
        "interstitialShowOk",
        "interstitialShowFail",
        "interstitialCacheOk",
        "interstitialCacheFail",
        "interstitialLeftApplication",
        "interstitialOpened",
        "interstitialClosed",
    });

    Kind kind;
    std::string data{};

    std::string_view type() const { return TYPES[kind]; }
};

/// The client of an advertising network. Its answers come later, between frames.
class AdvertClient {
public:
    virtual ~AdvertClient() = default;

    /// Tells of all nine kinds.
    Event<const AdvertEvent&> event;

    virtual void init() = 0;
    virtual void cacheInterstitial(const std::string& advertUnit) = 0;
    /// Shows the one that was cached.
    virtual void showInterstitial() = 0;
};

}  // namespace platform
