/*
 * Holds the part of the platform that backends share: the registered instance, the stage, random
 * numbers and key handling. The constructor registers the object and the destructor withdraws it,
 * so current() works only between the two. Keys go to the stage's handlers first, and Back then
 * exits unless prevented.
 */
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {
namespace {

constexpr double MIN_FRAME_RATE = 0.01;
constexpr double MAX_FRAME_RATE = 1000;

Platform* currentPlatform = nullptr;

bool isWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    return hasScheme("http://") || hasScheme("https://");
}

}  // namespace

Platform::Platform(std::uint32_t seed)
    : _generator(seed), _stage(std::make_shared<Stage>(SCREEN_WIDTH, SCREEN_HEIGHT)) {
    // Throwing before the assignment leaves the earlier platform registered, as no destructor runs
    // for this one.
    if (currentPlatform) throw std::logic_error("A platform exists already.");
    currentPlatform = this;
}

Platform::~Platform() {
    currentPlatform = nullptr;
}

bool Platform::exists() {
    return currentPlatform != nullptr;
}

Platform& Platform::current() {
    if (!currentPlatform) throw std::logic_error("No platform exists.");
    return *currentPlatform;
}

Subscription Platform::showAlert(const Alert& alert, Alert::Answer onAnswer) {
    return _stage->showAlert(alert, std::move(onAnswer));
}

std::uint32_t Platform::milliseconds() const {
    return static_cast<std::uint32_t>(now() / std::chrono::milliseconds(1));
}

double Platform::random() {
    // The largest draw, 4294967295, still gives a result below 1.
    return static_cast<double>(_generator()) * 0x1p-32;
}

void Platform::openUrl(const std::string& url, const std::string& target) {
    if (isWebAddress(url)) launchBrowser(url, target);
}

Time Platform::framePeriod() const {
    // The order of arguments matters: a rate that is not a number yields the minimum, as does 0,
    // for a period of 100 seconds.
    const double rate = std::min(MAX_FRAME_RATE, std::max(MIN_FRAME_RATE, _stage->frameRate));
    return std::chrono::ceil<Time>(std::chrono::duration<double>(1 / rate));
}

void Platform::pressKey(KeyEvent key) {
    _stage->keyDown.emitWhile([&key] { return !key.stopped; }, key);
    if (key.keyCode == KeyEvent::BACK && !key.defaultPrevented) mobile().exit();
}

void Platform::releaseKey(KeyEvent key) {
    _stage->keyUp.emitWhile([&key] { return !key.stopped; }, key);
}

void Platform::clearStage() {
    while (!_stage->children().empty()) {
        // The list is read afresh on each pass, and the copied pointer keeps the child alive while
        // it is removed.
        const auto top = _stage->children().back();
        _stage->removeChild(*top);
    }
}

}  // namespace platform
