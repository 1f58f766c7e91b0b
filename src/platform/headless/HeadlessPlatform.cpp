/*
 * Runs the platform on a clock that stands still until a caller moves it. Frames, clicks and plain
 * advances all go through `passTime`, which runs due timers in order before anything else happens,
 * so a frame sees the timers that fell due before it. Pointer and key calls move no time; `click`
 * puts a frame after each of its steps.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path makeTemporaryFolder() {
    // `mkdtemp` replaces the six X's in place, so the name must be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "gravenfall-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::uint32_t seed, std::filesystem::path dataFolder)
    : Platform(seed),
      _ownsDataFolder(dataFolder.empty()),
      _dataFolder(_ownsDataFolder ? makeTemporaryFolder() : std::move(dataFolder)) {}

HeadlessPlatform::~HeadlessPlatform() {
    clearStage();
    // The error code overload reports failure without throwing, which a destructor must not do.
    if (std::error_code ignored; _ownsDataFolder) std::filesystem::remove_all(_dataFolder, ignored);
}

void HeadlessPlatform::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        passTime(framePeriod());
        stage().enterFrame.emit();
    }
}

void HeadlessPlatform::advance(int milliseconds) {
    passTime(std::chrono::milliseconds(milliseconds));
}

// A timer may add another within the span. From 0 with a span of 100, a timer at 30 that sets one
// for 80 gives stops at 30, 80 and 100.
void HeadlessPlatform::passTime(Time span) {
    const Time end = _now + span;
    while (scheduler().nextDue() <= end) {
        // An overdue timer runs at the present time; the clock never goes back.
        _now = std::max(_now, scheduler().nextDue());
        scheduler().runNext();
    }
    _now = std::max(_now, end);
}

void HeadlessPlatform::movePointer(double x, double y) {
    stage().movePointer({x, y});
}

void HeadlessPlatform::press(PointerButton button) {
    stage().pressButton(button);
}

void HeadlessPlatform::release(PointerButton button) {
    stage().releaseButton(button);
}

void HeadlessPlatform::click(double x, double y) {
    movePointer(x, y);
    runFrames();
    press();
    runFrames();
    release();
    runFrames();
}

void HeadlessPlatform::keyDown(KeyEvent key) {
    pressKey(key);
}

void HeadlessPlatform::keyUp(KeyEvent key) {
    releaseKey(key);
}

const Bitmap& HeadlessPlatform::screen() {
    return stage().render();
}

Subscription HeadlessPlatform::loadPortalClient(const std::string& from, PortalCompletion onComplete) {
    return _portal.load(from, std::move(onComplete));
}

SystemInfo HeadlessPlatform::systemInfo() const {
    SystemInfo info = SystemInfo::ofProcess();
    info.runtime = "Headless";
    info.version = "1.0";
    info.screenWidth = SCREEN_WIDTH;
    info.screenHeight = SCREEN_HEIGHT;
    return info;
}

void HeadlessPlatform::launchBrowser(const std::string& url, const std::string& target) {
    openedUrls.push_back(url);
    openedTargets.push_back(target);
}

}  // namespace platform
