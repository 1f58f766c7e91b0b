#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/Audio.h"
#include "platform/MobileServices.h"
#include "platform/Portal.h"
#include "platform/Scheduler.h"
#include "platform/SystemInfo.h"
#include "platform/display/Stage.h"

namespace platform {

/// The machine, as the game sees it. One exists at a time; `sdl/` and `headless/` each provide one.
class Platform {
public:
    static constexpr int SCREEN_WIDTH = 720;
    static constexpr int SCREEN_HEIGHT = 480;

    /// Throws while there is none.
    static Platform& current();
    /// Whether there is one now.
    static bool exists();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    Stage& stage() { return *_stage; }
    virtual Audio& audio() = 0;
    virtual MobileServices& mobile() = 0;
    /// Its tasks run between frames.
    Scheduler& scheduler() { return _scheduler; }
    /// Shows the program's own news or question over the stage, as `Stage::showAlert` does.
    virtual Subscription showAlert(const Alert& alert, Alert::Answer onAnswer);
    /// Runs the task before the next frame, but not inside the present call.
    Scheduler::Ticket soon(std::function<void()> task) { return _scheduler.at(now(), std::move(task)); }

    virtual Time now() const = 0;
    /// Milliseconds since the program started.
    std::uint32_t milliseconds() const;
    /// Milliseconds since 1970.
    virtual std::int64_t calendarTime() const = 0;
    /// Uniform in [0, 1).
    double random();

    /// Where the record stores are kept; it need not exist yet.
    virtual std::filesystem::path dataFolder() const = 0;
    /// Why this program may not write in the data folder now, in a few words: another copy of it may be
    /// writing there. Nothing while it holds the folder, or where it takes no lock.
    virtual std::optional<std::string> dataFolderLockTrouble() { return std::nullopt; }
    /// The address from which the game was loaded.
    virtual std::string moduleAddress() const = 0;
    /// Opens an http or https address in the browser; any other opens nothing.
    void openUrl(const std::string& url, const std::string& target = "_blank");
    /// Calls back between frames, while the subscription lives, if the client ever arrives.
    virtual Subscription loadPortalClient(const std::string& address, PortalCompletion onComplete) = 0;
    /// One line for the debug output.
    virtual void trace(const std::string& line) = 0;
    virtual SystemInfo systemInfo() const = 0;

protected:
    explicit Platform(std::uint32_t seed);

    /// The time from one frame to the next at the stage's rate.
    Time framePeriod() const;
    void pressKey(KeyEvent key);
    void releaseKey(KeyEvent key);
    /// A backend's destructor calls it first, so that what leaves the stage still finds every service.
    void clearStage();
    virtual void launchBrowser(const std::string& url, const std::string& target) = 0;

private:
    Scheduler _scheduler;
    std::mt19937 _generator;
    std::shared_ptr<Stage> _stage;
};

/// Uniform in [0, 1), from the current platform's generator.
inline double random() {
    return Platform::current().random();
}

}  // namespace platform
