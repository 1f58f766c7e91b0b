/*
 * Builds the bar and its three windows, and shows or hides them together. Buttons are laid from
 * the right edge leftwards: each one moves a running position, and the place where the system
 * buttons end is kept so that the user's can be cleared back to it. Hiding notes which windows
 * were open, and the next showing reopens those. Updating and showing need developer mode, but
 * hiding does not, so the overlay can still be closed once that mode is off.
 */
#include "zelkor/debug/ZelDebugger.h"

#include "platform/display/Stage.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelMouse.h"
#include "zelkor/ZelSoundManager.h"

namespace {

constexpr int SEPARATOR_WIDTH = 5;

std::string libraryTitle() {
    return std::string(ZelG::LIB_NAME) + ' ' + std::to_string(ZelG::LIB_MAJOR_VERSION) + '.' +
           std::to_string(ZelG::LIB_MINOR_VERSION) + '.' + std::to_string(ZelG::LIB_MAINTENANCE);
}

/// A custom cursor is drawn under the overlay, so the system's stands in for it meanwhile.
void lendSystemCursor(bool lent) {
    if (ZelG::useSystemCursor()) return;
    ZelG::stage->cursorVisible = lent;
    lent ? ZelG::mouse->hide() : ZelG::mouse->show();
}

void onDebugDrawClick(ZelSysButton& button) {
    ZelG::debugDraw = !ZelG::debugDraw;
    button.setKind(ZelG::debugDraw ? ZelSysButton::DEBUGDRAW_ON : ZelSysButton::DEBUGDRAW_OFF);
}

void onMuteClick(ZelSysButton& button) {
    ZelG::sounds->mute = !ZelG::sounds->mute;
    button.setKind(ZelG::sounds->mute ? ZelSysButton::SOUND_OFF : ZelSysButton::SOUND_ON);
}

}  // namespace

ZelDebugger::ZelDebugger()
    : console(std::make_shared<ZelConsole>(*this, 10, 24)),
      perfomance(std::make_shared<ZelPerfomance>(*this, 180, 224)),
      monitor(std::make_shared<ZelMonitor>(*this, 10, 224)),
      _currentPosition(ZelG::width) {
    visible = false;
    ZelWindow::drawBar(*spawnChild<platform::Shape>(), ZelG::width);
    addChild(ZelWindow::makeTitle(libraryTitle(), ZelG::width / 2));
    makeSystemButtons();
}

void ZelDebugger::makeSystemButtons() {
    const auto add = [this](std::string_view kind, ZelSysButton::Handler onClick) {
        makeButton(kind, std::move(onClick), true);
    };
    add(ZelSysButton::CLOSE, [this](ZelSysButton&) { hide(); });
    addSeparator();
    add(ZelSysButton::MONITOR, [this](ZelSysButton&) { monitor->toggle(); });
    add(ZelSysButton::PERFOMANCE, [this](ZelSysButton&) { perfomance->toggle(); });
    add(ZelSysButton::CONSOLE, [this](ZelSysButton&) { console->toggle(); });
    addSeparator();
    add(ZelSysButton::DEBUGDRAW_OFF, onDebugDrawClick);
    add(ZelSysButton::SOUND_ON, onMuteClick);
    addSeparator();
    // Taken again after the last separator, so that clearing the user's buttons keeps this gap.
    // With six buttons and three gaps of 5, a bar 640 wide gives 640 - 6 * BUTTON_PITCH - 15.
    _systemPosition = _currentPosition;
}

void ZelDebugger::update() {
    if (!ZelG::debugMode()) return;
    // This window is called on every frame of developer mode, open or not, while the console is
    // called only when visible.
    perfomance->update();
    if (console->visible) console->update();
}

void ZelDebugger::show() {
    if (!ZelG::debugMode() || visible) return;
    lendSystemCursor(true);
    ZelG::stage->addChild(shared_from_this());
    visible = true;
    // Until the first hide the list holds all three windows, so the first showing opens them all.
    for (ZelWindow* window : _toReopen) window->show();
}

void ZelDebugger::hide() {
    if (!visible) return;
    lendSystemCursor(false);
    removeFromParent();
    visible = false;
    // The list must be made before the windows are hidden, because afterwards none of them would
    // count as visible.
    _toReopen = windows();
    std::erase_if(_toReopen, [](const ZelWindow* window) { return !window->visible; });
    for (ZelWindow* window : _toReopen) window->hide();
    ZelG::stage->focus.reset();
}

std::shared_ptr<ZelSysButton> ZelDebugger::makeButton(std::string_view kind, ZelSysButton::Handler onClick,
                                                      bool isSystem) {
    return addButton(std::make_shared<ZelSysButton>(kind), std::move(onClick), isSystem);
}

std::shared_ptr<ZelSysButton> ZelDebugger::addButton(std::shared_ptr<ZelSysButton> button,
                                                     ZelSysButton::Handler onClick, bool isSystem) {
    addChild(button);
    _currentPosition -= ZelWindow::BUTTON_PITCH;
    button->x = _currentPosition;
    button->y = 1;
    button->onClick = std::move(onClick);
    if (isSystem) {
        // Following each system button, even one added after the user's, keeps a later clearing
        // from handing out a place that a system button occupies.
        _systemPosition = _currentPosition;
    } else {
        _userButtons.push_back(button);
    }
    return button;
}

void ZelDebugger::addSeparator() {
    _currentPosition -= SEPARATOR_WIDTH;
}

void ZelDebugger::removeAllButtons() {
    // Without user buttons the position stays put, so separators added since then still count.
    if (_userButtons.empty()) return;
    // The member list is already empty while the buttons are being destroyed.
    for (const auto& button : std::exchange(_userButtons, {})) button->destroy();
    _currentPosition = _systemPosition;
}
