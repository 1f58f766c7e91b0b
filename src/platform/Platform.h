#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Audio.h"
#include "platform/Portal.h"
#include "platform/display/Stage.h"

namespace platform {

/// The machine, as the game sees it. One exists at a time; `sdl/` and `headless/` each provide one.
class Platform {
public:
    static constexpr int SCREEN_WIDTH = 720;
    static constexpr int SCREEN_HEIGHT = 480;

    static Platform& current();
    virtual ~Platform();

    Stage& stage();
    virtual Audio& audio() = 0;

    /// Milliseconds since the program started.
    virtual std::uint32_t milliseconds() const = 0;
    /// Milliseconds since 1970.
    virtual std::int64_t calendarTime() const = 0;
    /// Uniform in [0, 1).
    double random();

    /// Where the record stores are kept; it need not exist yet.
    virtual std::filesystem::path dataFolder() const = 0;
    /// The address from which the game was loaded.
    virtual std::string moduleAddress() const = 0;
    /// Opens an http or https address in the browser; any other opens nothing.
    void openUrl(const std::string& url, const std::string& target = "_blank");
    /// Calls back between frames, while the subscription lives, if the client ever arrives.
    virtual Subscription loadPortalClient(const std::string& address, PortalCompletion onComplete) = 0;
    /// One line for the debug output.
    virtual void trace(const std::string& line) = 0;
};

/// Uniform in [0, 1), from the current platform's generator.
inline double random() {
    return Platform::current().random();
}

}  // namespace platform
