#pragma once

#include "zelkor/ZelAnimation.h"
#include "zelkor/ZelDrawable.h"
#include "zelkor/signals/ZelSignal.h"

/// A picture that polls the pointer in its update; actors and buttons are such. Each signal carries the
/// entity itself. A click is a release over it after a press on it.
class ZelClickable : public ZelDrawable {
public:
    ZelSignal eventOver, eventOut, eventDown, eventUp, eventClick;
    /// Looks of the mouse's custom cursor; empty for no change.
    std::string overCursorAnim, downCursorAnim;

    void destroy() override;

protected:
    /// `carried` is the class that the signals declare.
    ZelClickable(const ZelType& carried, std::string overCursor, std::string downCursor);

    void showFrame(const ZelAnimation& animation, int index);
    /// Tests against the corners as they were last drawn or placed.
    void pollPointer(const ZelCamera& camera);

    virtual void onMouseOver();
    virtual void onMouseOut();
    virtual void onMouseDown();
    virtual void onMouseUp();
    /// What follows `eventUp`: the click, if it is one.
    virtual void endPress();

    bool _over = false;
    bool _down = false;  ///< A press began on it and is not released yet.
};
