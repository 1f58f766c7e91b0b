#pragma once

#include <vector>

#include "platform/Platform.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingMobileServices.h"
#include "platform/headless/RecordingPortal.h"

namespace platform {

/// A machine for tests and tools: a virtual clock, injected input and recorded sound, with the real pixels
/// and files. The same seed and input give the same run.
class HeadlessPlatform : public Platform {
public:
    /// Without a folder it uses a fresh temporary one, which goes with it.
    explicit HeadlessPlatform(std::uint32_t seed = 1, std::filesystem::path dataFolder = {});
    ~HeadlessPlatform() override;

    /// For each frame: moves the clock on by one frame of the stage, with the timers on the way, and runs it.
    void runFrames(int count = 1);
    /// Moves the clock on, with its timers and the ends of sounds, and runs no frame.
    void advance(int milliseconds);

    void movePointer(double x, double y);
    void press(PointerButton button = PointerButton::LEFT);
    void release(PointerButton button = PointerButton::LEFT);
    /// Move, frame, press, frame, release, frame.
    void click(double x, double y);
    void keyDown(KeyEvent key);
    void keyUp(KeyEvent key);

    /// What the window would show now.
    const Bitmap& screen();

    RecordingAudio& audio() override { return _audio; }
    RecordingMobileServices& mobile() override { return _mobile; }
    RecordingPortal& portal() { return _portal; }
    /// Kept with the device's alerts, where a test answers them.
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer) override {
        return _mobile.showAlert(alert, std::move(onAnswer));
    }

    Time now() const override { return _now; }
    std::int64_t calendarTime() const override { return calendarStart + milliseconds(); }
    std::filesystem::path dataFolder() const override { return _dataFolder; }
    std::string moduleAddress() const override { return address; }
    Subscription loadPortalClient(const std::string& from, PortalCompletion onComplete) override;
    void trace(const std::string& line) override { traces.push_back(line); }
    SystemInfo systemInfo() const override;

    std::int64_t calendarStart = 1'700'000'000'000;  ///< The calendar time at which the clock stood at 0.
    std::string address = "file:///gravenfall";      ///< What `moduleAddress` gives.
    std::vector<std::string> openedUrls;
    std::vector<std::string> openedTargets;  ///< The window that each of `openedUrls` went to.
    std::vector<std::string> traces;

private:
    void launchBrowser(const std::string& url, const std::string& target) override;
    void passTime(Time span);

    Time _now{};
    bool _ownsDataFolder;
    std::filesystem::path _dataFolder;
    RecordingAudio _audio{*this};
    RecordingMobileServices _mobile;
    RecordingPortal _portal;
};

}  // namespace platform
