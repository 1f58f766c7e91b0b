/*
 * Keeps the shared services of the running program and passes calls on to whoever owns the matter:
 * the root, its state, the stage or the debugger. `init` fills the static members and `shutDown`
 * empties them; the input calls rely on being made between the two, while calls to the console and
 * the monitor do nothing when there is no debugger. Cameras live in a list beside a separate
 * pointer to the current one, and their screen sprites are added to and removed from the running
 * state along with them.
 */
#include "zelkor/ZelG.h"

#include <stdexcept>

#include "platform/Platform.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelKeyboard.h"
#include "zelkor/ZelMouse.h"
#include "zelkor/ZelSoundManager.h"
#include "zelkor/Zelkor.h"
#include "zelkor/debug/ZelDebugger.h"
#include "zelkor/debug/ZelDrawer.h"
#include "zelkor/plugins/ZelPluginManager.h"

ZelCameraList ZelG::cameras;
std::shared_ptr<ZelCamera> ZelG::camera;
// A `unique_ptr` needs the complete type to delete what it holds, and the header only declares
// these classes ahead, so the members are defined here.
std::unique_ptr<ZelPluginManager> ZelG::plugins;
std::unique_ptr<ZelMouse> ZelG::mouse;
std::unique_ptr<ZelKeyboard> ZelG::keys;
std::unique_ptr<ZelSoundManager> ZelG::sounds;
std::shared_ptr<ZelDebugger> ZelG::debugger;

void ZelG::init(Zelkor& root) {
    timeScale = 1;
    elapsed = 0.02;
    maxElapsed = 0.0333333;
    fixedElapsed = debugDraw = lockExternalLinks = false;
    ZelMath::seed(platform::random());

    _zelkor = &root;
    _debugMode = true;
    stage = root.stage();
    setScreenSize(stage->width(), stage->height());

    plugins = std::make_unique<ZelPluginManager>();
    mouse = std::make_unique<ZelMouse>();
    keys = std::make_unique<ZelKeyboard>();
    sounds = std::make_unique<ZelSoundManager>();
    debugger = std::make_shared<ZelDebugger>();
}

void ZelG::shutDown() {
    // Cameras are destroyed while the managers still exist, and before `clear`, which empties the
    // list they are reached through.
    cameras.forEach([](ZelCamera& left) { left.destroy(); });
    cameras.clear();
    camera.reset();
    sounds.reset();
    keys.reset();
    mouse.reset();
    plugins.reset();
    if (debugger) debugger->removeFromParent();
    debugger.reset();
    ZelMemory::reset();
    ZelDrawer::reset();
    stage = nullptr;
    _zelkor = nullptr;
}

void ZelG::setScreenSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Whole-number division: a width of 641 gives a half of 320.
    widthHalf = width / 2;
    heightHalf = height / 2;
}

void ZelG::resetInput() {
    mouse->reset();
    keys->reset();
}

void ZelG::updateInput() {
    mouse->update(toInt(stage->pointer().x), toInt(stage->pointer().y));
    keys->update();
}

void ZelG::createDefaultCamera(int cameraWidth, int cameraHeight) {
    if (_zelkor) _zelkor->createDefaultCamera(cameraWidth, cameraHeight);
}

std::shared_ptr<ZelCamera> ZelG::addCamera(std::shared_ptr<ZelCamera> added) {
    // A camera already in the list is handed back as it is and does not become the current one.
    if (cameras.contains(*added)) return added;
    // Checked before the list changes, so a failed call adds nothing.
    if (!state()) throw std::logic_error("Before adding the Camera need to initialize game state.");

    const auto& holder = added->screenSprite();
    if (holder && !state()->contains(*holder)) state()->addChild(holder);
    cameras.put(added);
    return camera = std::move(added);
}

std::shared_ptr<ZelCamera> ZelG::removeCamera(ZelCamera& removed, bool splice) {
    // Shares the ownership that `hold` gives while pointing at the camera itself, so it outlives
    // its removal from the list and can be returned.
    std::shared_ptr<ZelCamera> held(removed.hold(), &removed);
    if (!cameras.take(removed, splice)) return held;

    if (state() && removed.screenSprite()) state()->removeChild(*removed.screenSprite());
    // Removing the current camera leaves none current, even if others remain in the list.
    if (camera == held) camera.reset();
    return held;
}

std::shared_ptr<ZelCamera> ZelG::getCamera(int index) {
    if (index == -1) return camera;
    return index >= 0 && index < cameras.size() ? cameras[index] : nullptr;
}

std::shared_ptr<ZelState> ZelG::switchState(std::shared_ptr<ZelState> next) {
    if (_zelkor) _zelkor->switchState(next);
    return next;
}

void ZelG::openUrl(const std::string& url, const std::string& target) {
    if (!lockExternalLinks) platform::Platform::current().openUrl(url, target);
}

void ZelG::setDebugMode(bool on) {
    _debugMode = on;
    if (!on && debugger) debugger->hide();
}

bool ZelG::useSystemCursor() {
    return !_zelkor || _zelkor->_useSystemCursor;
}

void ZelG::setUseSystemCursor(bool on) {
    // `exchange` stores the new setting and yields the old, so an unchanged one ends here. While
    // the debugger is visible, only the setting is kept and the stage's cursor is left alone.
    if (!_zelkor || std::exchange(_zelkor->_useSystemCursor, on) == on) return;
    if (!debugger->visible) stage->cursorVisible = on;
}

double ZelG::frameRate() {
    return stage ? stage->frameRate : 0;
}

void ZelG::setFrameRate(double framesPerSecond) {
    if (stage) stage->frameRate = framesPerSecond;
}

ZelState* ZelG::state() {
    return _zelkor ? _zelkor->state.get() : nullptr;
}

void ZelG::log(const ZelValue& value, ZelLogKind kind) {
    if (debugger) debugger->console->log(value, kind);
}

void ZelG::registerCommand(const std::string& name, ZelListener function, std::string description) {
    if (debugger) debugger->console->registerCommand(name, std::move(function), std::move(description));
}

void ZelG::registerCommandWithArgs(const std::string& name, ZelListener function, ZelTypes types,
                                   std::string description) {
    if (!debugger) return;
    debugger->console->registerCommandWithArgs(name, std::move(function), std::move(types),
                                               std::move(description));
}

void ZelG::unregisterCommand(const std::string& name) {
    if (debugger) debugger->console->unregisterCommand(name);
}

void ZelG::unregisterCommand(const ZelListener& function) {
    if (debugger) debugger->console->unregisterCommand(function);
}

void ZelG::watchValue(std::string_view name, const ZelValue& value) {
    if (debugger) debugger->monitor->watchValue(name, value);
}

void ZelG::unwatchValue(std::string_view name) {
    if (debugger) debugger->monitor->unwatchValue(name);
}

void ZelG::beginWatch() {
    if (debugger) debugger->monitor->beginWatch();
}

void ZelG::endWatch() {
    if (debugger) debugger->monitor->endWatch();
}
