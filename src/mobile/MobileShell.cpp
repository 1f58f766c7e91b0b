#include "mobile/MobileShell.h"

#include <utility>

#include "mobile/AdmobInterstitial_1.h"
#include "platform/GameModule.h"
#include "platform/Platform.h"

namespace mobile {
namespace {

using platform::Platform;

/// The game picks a scale mode of its own as it starts, so the shell insists for the first seconds.
constexpr int FIT_INTERVAL_MS = 1000;
constexpr int FIT_REPEATS = 8;
/// A desktop keyboard's back key.
constexpr int ESCAPE = 27;

/// As large as the screen allows, in its own shape, with bars beside it where the screen has another.
void fitStage() {
    Platform::current().stage().scaleMode = platform::ScaleMode::SHOW_ALL;
}

void onModuleError(const std::string& reason) {
    Platform::current().trace("Cannot load the game module: " + reason);
}

void onQuitAnswer(const std::string& button) {
    if (button == "0") {
        Platform::current().mobile().exit();
    } else {
        Platform::current().trace(button == "1" ? "Answer NO!" : "Ignore");
    }
}

}  // namespace

MobileShell::MobileShell(const std::string& moduleFile, const std::string& advertUnit)
    : _fitTimer(FIT_INTERVAL_MS, FIT_REPEATS, fitStage) {
    Platform& device = Platform::current();
    fitStage();
    device.stage().align = platform::StageAlign::CENTER;
    device.mobile().setKeepAwake(true);

    _moduleLoad = platform::loadGameModule(moduleFile, std::bind_front(&MobileShell::onModuleLoaded, this),
                                           onModuleError);
    _keys = device.stage().keyDown.subscribe(std::bind_front(&MobileShell::onKeyDown, this));
    _keyUps = device.stage().keyUp.subscribe([this](const platform::KeyEvent& key) {
        if (key.keyCode == _heldBackKey) _heldBackKey = 0;
    });
    spawnChild<AdmobInterstitial_1>(advertUnit);
}

void MobileShell::onModuleLoaded(std::shared_ptr<platform::DisplayObject> content) {
    addChild(std::move(content));
    _fitTimer.start();
}

// A held key repeats its press until it is released: only the first one asks, lest a question built anew
// drop the press on YES or NO that is under way.
void MobileShell::onKeyDown(platform::KeyEvent& key) {
    if (key.keyCode != platform::KeyEvent::BACK && key.keyCode != ESCAPE) return;
    key.defaultPrevented = true;
    key.stopped = true;
    if (std::exchange(_heldBackKey, key.keyCode) == key.keyCode) return;
    const platform::Alert question{
        .message = "Do You Really Want To Quit?", .title = "Exit Alert", .buttons = {"YES", "NO"}};
    _dialog = Platform::current().mobile().showAlert(question, onQuitAnswer);
}

}  // namespace mobile
