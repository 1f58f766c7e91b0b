/*
 * Drives the program from its arrival on the stage to its shutdown. `create` fills the registry,
 * connects the input and switches to the first state if there is one; that switch also subscribes
 * to the stage's frame event. Each frame then takes the time, updates the state, draws it once for
 * each existing camera, and runs plug-ins and debugger. Replaced states wait in `_replacedStates`
 * until the frame ends, because `switchState` may be called from their own code.
 */
#include "zelkor/Zelkor.h"

#include "platform/Platform.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelKeyboard.h"
#include "zelkor/ZelMouse.h"
#include "zelkor/ZelSoundManager.h"
#include "zelkor/debug/ZelDebugger.h"
#include "zelkor/debug/ZelDrawer.h"
#include "zelkor/plugins/ZelPluginManager.h"

namespace {

std::uint32_t clockNow() {
    return platform::Platform::current().milliseconds();
}

/// Adds the milliseconds that the phase takes to the rating.
template <class Phase>
void measure(ZelRating& rating, Phase phase) {
    const std::uint32_t began = clockNow();
    phase();
    rating.add(clockNow() - began);
}

void drawWaterMark() {
    // The black copy, one pixel off, goes first so that the second text lies over it like text
    // over its shadow.
    ZelDrawer::drawText(21, ZelG::height - 25, ZelG::waterMark, 0xFF000000);
    ZelDrawer::drawText(20, ZelG::height - 26, ZelG::waterMark);
}

}  // namespace

Zelkor::Zelkor(StateFactory initialState, int frameRate, bool useSystemCursor)
    : _initialState(std::move(initialState)), _frameRate(frameRate), _useSystemCursor(useSystemCursor) {
    if (!useSystemCursor) platform::Platform::current().stage().cursorVisible = false;
}

Zelkor::~Zelkor() {
    // An instance that the registry does not name, such as one that never got to `create`, must
    // not shut it down.
    if (ZelG::zelkor() != this) return;
    if (state) {
        state->destroy();
        removeChild(*state);
    }
    // The states are released before the registry goes, so that destructors run by this still find
    // it filled.
    _replacedStates.clear();
    state.reset();
    ZelG::shutDown();
}

void Zelkor::onAddedToStage() {
    if (!_isCreated) create();
}

void Zelkor::create() {
    ZelG::init(*this);
    ZelG::setFrameRate(_frameRate);
    _consoleKeys = ZelG::stage->keyDown.subscribe(
        [](const platform::KeyEvent& event) { ZelG::debugger->console->keyDownHandler(event); });
    ZelG::keys->init(*ZelG::stage);
    ZelG::mouse->init(*ZelG::stage);
    ZelG::debugger->perfomance->start();
    // Has to be set before the first `switchState`, since `start` does nothing without it.
    _isCreated = true;
    if (_initialState) switchState(_initialState());
}

void Zelkor::start() {
    if (_isCreated && !_frames) _frames = ZelG::stage->enterFrame.subscribe([this] { enterFrameHandler(); });
}

void Zelkor::switchState(std::shared_ptr<ZelState> next) {
    addChild(next);
    if (const auto old = state) {
        _replacedStates.push_back(old);
        old->destroy();
        // Gives the new state the old one's place among the children, which is why it was added
        // before the old one is removed.
        swapChildren(*old, *next);
        removeChild(*old);
        if (_defaultCamera && _defaultCamera == ZelG::camera) ZelG::removeCamera(*_defaultCamera);
    }

    state = std::move(next);
    state->create();
    // With no camera after `create`, the default one steps in; if another camera is current, the
    // default is superfluous.
    if (!ZelG::camera) {
        createDefaultCamera();
    } else if (ZelG::camera != _defaultCamera) {
        destroyDefaultCamera();
    }
    start();
}

void Zelkor::createDefaultCamera(int width, int height) {
    // A default camera that still has its screen sprite is used again, and the size passed in then
    // has no effect.
    if (!_defaultCamera || !_defaultCamera->screenSprite()) {
        _defaultCamera =
            std::make_shared<ZelCamera>(0, 0, width ? width : ZelG::width, height ? height : ZelG::height);
        _defaultCamera->fillBackground = true;
    }
    ZelG::addCamera(_defaultCamera);
}

void Zelkor::destroyDefaultCamera() {
    if (const auto camera = std::exchange(_defaultCamera, nullptr)) camera->destroy();
}

void Zelkor::enterFrameHandler() {
    ZelPerfomance& timing = *ZelG::debugger->perfomance;
    const std::uint32_t now = clockNow();
    // Unsigned subtraction survives the clock's wrap past 32 bits: from 4294967290 to 10 it gives
    // 16.
    const std::uint32_t interval = now - std::exchange(_total, now);
    timing.ratingTotal.add(interval);
    // The cap keeps a long pause from becoming one huge step, and likewise the first frame, whose
    // interval counts from 0. With a `maxElapsed` of 0.1, 250 ms count as 0.1 s, and a `timeScale`
    // of 0.5 makes `elapsed` 0.05.
    const double seconds =
        ZelG::fixedElapsed ? ZelG::maxElapsed : std::min(interval / 1000.0, ZelG::maxElapsed);
    ZelG::elapsed = seconds * ZelG::timeScale;

    measure(timing.ratingUpdate, [this] { update(); });
    measure(timing.ratingRender, [this] { render(); });
    measure(timing.ratingPlugins, [] { ZelG::plugins->update(); });
    ZelG::debugger->update();
    _replacedStates.clear();
}

void Zelkor::update() {
    ZelG::updateInput();
    ZelG::sounds->update();
    ZelBasic::NUM_OF_ACTIVE = ZelEntity::DEPTH_ID = 0;
    if (!state) return;

    // Each call goes to whichever state runs by then.
    state->preUpdate();
    state->update();
    state->postUpdate();
}

void Zelkor::render() {
    ZelBasic::NUM_OF_VISIBLE = ZelBasic::NUM_ON_SCREEN = 0;
    ZelG::cameras.forEach([this](ZelCamera& camera) {
        if (camera.exists) renderCamera(camera);
    });
    ZelG::mouse->draw();
}

void Zelkor::renderCamera(ZelCamera& camera) {
    camera.update();
    camera.beginDraw();
    if (state) state->draw(camera);
    if (state && ZelG::debugDraw) {
        ZelDrawer::setCanvas(camera.buffer());
        state->debugDraw(camera);
    }
    ZelG::plugins->draw(camera);
    if (ZelG::debugMode()) {
        // Set again, because the debug drawing above may have been skipped.
        ZelDrawer::setCanvas(camera.buffer());
        drawWaterMark();
    }
    camera.endDraw();

    ZelDrawer::setCanvas(nullptr);
}
