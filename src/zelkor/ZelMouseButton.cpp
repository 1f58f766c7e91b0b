/*
 * Follows one pointer button through the stage's events. `setEnabled` subscribes to presses and
 * releases, the handlers change `_state` and dispatch the signals at once, and `update` ages that
 * state once a frame.
 */
#include "zelkor/ZelMouseButton.h"

namespace {

using platform::PointerButton;
using platform::PointerEvent;

std::optional<PointerButton> buttonNamed(std::string_view name) {
    if (name == ZelMouseButton::LEFT_BUTTON) return PointerButton::LEFT;
    if (name == ZelMouseButton::MIDDLE_BUTTON) return PointerButton::MIDDLE;
    if (name == ZelMouseButton::RIGHT_BUTTON) return PointerButton::RIGHT;
    return std::nullopt;
}

}  // namespace

// Drops the old subscriptions first, so enabling twice does not handle an event twice. The new
// handlers capture `this`, so an enabled button must stay at its address.
void ZelMouseButton::setEnabled(bool enabled) {
    const auto button = buttonNamed(_name);
    _pressing.cancel();
    _releasing.cancel();
    if (!enabled || !button || !_stage) return;

    _pressing = _stage->pointerDown.subscribe([this, button](const PointerEvent& event) {
        if (event.button == button) onMouseDown(event);
    });
    _releasing = _stage->pointerUp.subscribe([this, button](const PointerEvent& event) {
        if (event.button == button) onMouseUp(event);
    });
}

// Leaves the subscriptions and the signals' listeners alone.
void ZelMouseButton::reset() {
    target.reset();
    currentTarget.reset();
    _state = {};
}

void ZelMouseButton::update() {
    if (enabled()) _state.age();
}

// Targets and state are set before the dispatch, so a listener already sees this press. The
// targets are held weakly, so a press does not keep a display object alive; both must be non-null
// here.
void ZelMouseButton::onMouseDown(const PointerEvent& event) {
    target = event.target->weak_from_this();
    currentTarget = event.currentTarget->weak_from_this();
    _state.press();
    eventDown.dispatch();
}

// A cancelled release, of a press that an alert took away, ends the press without acting on it.
void ZelMouseButton::onMouseUp(const PointerEvent& event) {
    if (event.isCancelled) return _state.cancel();
    _state.release();
    eventUp.dispatch();
}
