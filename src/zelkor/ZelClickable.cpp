/*
 * Turns the mouse's state at each poll into over, out, down, up and click signals and cursor
 * changes. `pollPointer` makes one hit test and calls the handlers, whose flags `_over` and
 * `_down` keep entering, leaving and pressing from signalling again while nothing changes. A
 * release goes through `onMouseUp` to `endPress`, which decides whether it was a click.
 */
#include "zelkor/ZelClickable.h"

#include "zelkor/ZelG.h"
#include "zelkor/ZelMouse.h"

ZelClickable::ZelClickable(const ZelType& carried, std::string overCursor, std::string downCursor)
    : eventOver{carried},
      eventOut{carried},
      eventDown{carried},
      eventUp{carried},
      eventClick{carried},
      overCursorAnim(std::move(overCursor)),
      downCursorAnim(std::move(downCursor)) {}

void ZelClickable::destroy() {
    for (ZelSignal* signal : {&eventOver, &eventOut, &eventDown, &eventUp, &eventClick}) signal->destroy();
    ZelDrawable::destroy();
}

void ZelClickable::showFrame(const ZelAnimation& animation, int index) {
    origin.set(animation.offsetX[index], animation.offsetY[index]);
    width = animation.frames[index]->width();
    height = animation.frames[index]->height();
    showPicture(animation.frames[index]);
}

void ZelClickable::pollPointer(const ZelCamera& camera) {
    const ZelMouse& mouse = *ZelG::mouse;
    // A scrolled entity is tested in world coordinates, one fixed to the screen in screen
    // coordinates.
    if (hitTestPoint(isScrolled() ? mouse.getWorldPosition(&camera) : mouse.getScreenPosition(&camera))) {
        onMouseOver();
        if (mouse.isPressed()) {
            onMouseDown();
        } else if (mouse.isReleased()) {
            onMouseUp();
        }
    } else {
        if (_over) onMouseOut();
        // Ends a press whose release falls elsewhere; `_over` is false by now, so `eventUp` comes
        // without a click.
        if (_down && mouse.isReleased()) onMouseUp();
    }
}

void ZelClickable::onMouseOver() {
    if (!std::exchange(_over, true)) eventOver.dispatch(this);
    if (!_down && !overCursorAnim.empty()) ZelG::mouse->changeCursor(overCursorAnim);
}

void ZelClickable::onMouseOut() {
    if (!std::exchange(_over, false)) return;
    eventOut.dispatch(this);
    if (!_down) ZelG::mouse->changeCursor();
}

void ZelClickable::onMouseDown() {
    if (std::exchange(_down, true)) return;
    eventDown.dispatch(this);
    ZelG::mouse->changeCursor(downCursorAnim);
}

void ZelClickable::onMouseUp() {
    eventUp.dispatch(this);
    endPress();
}

void ZelClickable::endPress() {
    // The exchange stands first, so `_down` is cleared even when the pointer has left, and before
    // the click's listeners run.
    if (std::exchange(_down, false) && _over) {
        ZelG::mouse->changeCursor(overCursorAnim);
        eventClick.dispatch(this);
    } else {
        ZelG::mouse->changeCursor();
    }
}
