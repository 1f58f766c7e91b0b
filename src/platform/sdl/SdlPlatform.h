#pragma once

#include <chrono>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/sdl/PointerQueue.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlMobileServices.h"
#include "platform/sdl/Window.h"

namespace platform {

/// The real machine: a window, a sound card and the player's own folders.
class SdlPlatform : public Platform {
public:
    /// Throws when there is no display. Holds the lock of `claimSaves`, if given, to the end.
    explicit SdlPlatform(const std::string& title, const std::optional<Bitmap>& icon = std::nullopt,
                         std::optional<FolderLock> saves = std::nullopt);
    ~SdlPlatform() override;

    /// Where the player's saves are kept.
    static std::filesystem::path savesFolder();
    /// Holds the saves for this copy of the program alone while the lock lives, and never waits. When another
    /// copy holds them, says so on standard error, then in a message box titled `title` until it is closed,
    /// and throws `ToldError`.
    static FolderLock claimSaves(const std::string& title);

    /// Runs frames at the stage's rate, whatever the display's, until the window is closed.
    void run();

    Audio& audio() override { return _audio; }
    MobileServices& mobile() override { return _mobile; }
    Time now() const override { return std::chrono::steady_clock::now() - _start; }
    std::int64_t calendarTime() const override;
    std::filesystem::path dataFolder() const override;
    std::optional<std::string> dataFolderLockTrouble() override;
    std::string moduleAddress() const override;
    /// A desktop has no portal and runs no downloaded code, so the client never arrives.
    Subscription loadPortalClient(const std::string&, PortalCompletion) override { return {}; }
    void trace(const std::string& line) override;
    SystemInfo systemInfo() const override;

private:
    void launchBrowser(const std::string& url, const std::string& target) override;

    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void runDueTasks();
    void runFrames(int count);
    /// Takes what the saves' lock lacks, again and again, so that a copy which comes later finds it held.
    void keepSavesLocked();

    std::optional<FolderLock> _saves;
    Scheduler::Ticket _savesCheck;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    Window _window;
    SdlAudio _audio;
    SdlMobileServices _mobile;
    PointerQueue _pointer;
};

}  // namespace platform
