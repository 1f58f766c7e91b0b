/*
 * Drives the program from one loop: each round handles SDL's waiting events, then ended sounds,
 * due timers and due frames, and then sleeps until something is due. Pointer events are queued and
 * reach the stage at the start of a frame, while keys, the wheel and changes of focus are passed
 * on at once. Closing the window only asks the mobile services to exit, which the loop and the
 * frames check for. The lock on the saves can be claimed before there is a window, and a timer of
 * the same scheduler then keeps checking it.
 */
#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/Files.h"
#include "platform/Program.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/MessageBox.h"

namespace platform {
namespace {

/// The window answers at least this often, however low the frame rate.
constexpr std::chrono::milliseconds LONGEST_SLEEP(50);
/// How often the saves' lock takes what it lacks.
constexpr std::chrono::seconds SAVES_CHECK_PERIOD(2);

std::optional<PointerButton> toPointerButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerButton::LEFT;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::MIDDLE;
        case SDL_BUTTON_RIGHT:
            return PointerButton::RIGHT;
        default:
            return std::nullopt;
    }
}

/// The text of a key press comes as the event right after it.
std::string peekTypedText() {
    // The range also covers key presses and releases, so a later key that is queued first hides
    // its own text from this one. With nothing queued the type stays 0 and the text is empty. The
    // event itself stays in the queue.
    SDL_Event next{};
    SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT);
    return next.type == SDL_TEXTINPUT ? next.text.text : "";
}

/// What the window showed may be gone or out of place.
bool needsRepaint(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlPlatform::SdlPlatform(const std::string& title, const std::optional<Bitmap>& icon,
                         std::optional<FolderLock> saves)
    : Platform(std::random_device()()),
      _saves(std::move(saves)),
      _window(stage(), title, icon),
      _mobile(stage()) {
    // The check uses the lock without testing for it, so it may only be started when there is one.
    if (_saves) keepSavesLocked();
}

SdlPlatform::~SdlPlatform() {
    // This runs before any member is destroyed, so the stage is cleared while the window, the
    // audio and the mobile services still exist.
    clearStage();
}

void SdlPlatform::run() {
    FramePacer pacer(now());
    while (!_mobile.hasExited()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        _audio.reportEnds();
        runDueTasks();
        runFrames(pacer.takeDueFrames(now(), framePeriod()));
        // With a frame due in 33 ms and a timer in 10, this sleeps for 10 ms; with nothing due for
        // a second, for 50. A time already past returns at once.
        std::this_thread::sleep_until(
            _start + std::min({pacer.nextDue(), scheduler().nextDue(), now() + LONGEST_SLEEP}));
    }
}

// What falls due meanwhile waits for the next round, so a chain of timers never keeps the frames away.
void SdlPlatform::runDueTasks() {
    const Time limit = now();
    while (scheduler().nextDue() <= limit) scheduler().runNext();
}

// Three due frames emit `enterFrame` three times but are presented once, after the last. An exit
// during one of them drops the rest.
void SdlPlatform::runFrames(int count) {
    for (int frame = 0; frame < count && !_mobile.hasExited(); ++frame) {
        _pointer.deliver(stage());
        stage().enterFrame.emit();
    }
    if (count > 0) _window.present();
}

void SdlPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // The close button, and SIGINT or SIGTERM, which SDL's handler only notes and turns into this
            // event here, between frames.
            return _mobile.exit();
        case SDL_MOUSEMOTION:
            return _pointer.push(PointerQueue::Action::MOVE, _window.toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_MOUSEWHEEL:
            // A purely sideways turn has a y of 0 and is dropped.
            if (event.wheel.y != 0) stage().turnWheel(event.wheel.y);
            return;
        case SDL_KEYDOWN:
            return handleKeyDown(event.key);
        case SDL_KEYUP:
            return releaseKey(toKeyEvent(event.key.keysym));
        // SDL sends these two on mobile systems; on a desktop the window's focus, below, gives the
        // same signals.
        case SDL_APP_DIDENTERFOREGROUND:
            return _mobile.activate.emit();
        case SDL_APP_WILLENTERBACKGROUND:
            return _mobile.deactivate.emit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _mobile.activate.emit();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _mobile.deactivate.emit();
            if (needsRepaint(event.window.event)) _window.repaint();
            return;
    }
}

void SdlPlatform::handleButton(const SDL_MouseButtonEvent& event) {
    const auto action =
        event.state == SDL_PRESSED ? PointerQueue::Action::PRESS : PointerQueue::Action::RELEASE;
    // Side buttons have no counterpart here, so neither their press nor their release is queued.
    if (const auto button = toPointerButton(event.button)) {
        _pointer.push(action, _window.toStage(event.x, event.y), *button);
    }
}

void SdlPlatform::handleKeyDown(const SDL_KeyboardEvent& event) {
    const KeyEvent key = toKeyEvent(event.keysym, peekTypedText());
    // A held key goes on repeating, except for BACK, which counts once however long it is held.
    if (key.keyCode != KeyEvent::BACK || !event.repeat) pressKey(key);
}

std::int64_t SdlPlatform::calendarTime() const {
    // Dividing the durations gives a plain count of milliseconds since 1970. Unlike `now`, it can
    // jump when the system's clock is set.
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::filesystem::path SdlPlatform::dataFolder() const {
    return savesFolder();
}

std::optional<std::string> SdlPlatform::dataFolderLockTrouble() {
    return _saves ? _saves->check() : std::nullopt;
}

void SdlPlatform::keepSavesLocked() {
    // Each check schedules the next, two seconds after it ran, so a late one delays the others
    // instead of letting them pile up. The first trouble ends the chain.
    _savesCheck = scheduler().at(now() + SAVES_CHECK_PERIOD, [this] {
        if (!_saves->check()) keepSavesLocked();
    });
}

std::filesystem::path SdlPlatform::savesFolder() {
    return userDataFolder() / "gravenfall";
}

FolderLock SdlPlatform::claimSaves(const std::string& title) {
    FolderLock lock(savesFolder());
    if (!lock.isHeldElsewhere()) return lock;
    const std::string message = title + " is already running.";
    // The line comes before the box, which waits for the player, and it is all where there is no display.
    tellError(message);
    showMessageBox(title, message);
    throw ToldError(message);
}

std::string SdlPlatform::moduleAddress() const {
    return "file://" + programFile().string();
}

void SdlPlatform::trace(const std::string& line) {
    // Joined first, so that the line and its end go out in one insertion.
    std::cerr << line + '\n';
}

SystemInfo SdlPlatform::systemInfo() const {
    SDL_version version{};
    // This is the library in use at run time, which can differ from the headers compiled against.
    SDL_GetVersion(&version);

    SystemInfo info = SystemInfo::ofProcess();
    info.runtime = "SDL";
    info.version = std::to_string(version.major) + '.' + std::to_string(version.minor) + '.' +
                   std::to_string(version.patch);
    _window.describeScreen(info);
    return info;
}

// The target is ignored, and a failure is only traced, so the caller never learns of it.
void SdlPlatform::launchBrowser(const std::string& url, const std::string&) {
    if (SDL_OpenURL(url.c_str()) != 0) trace("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace platform
