#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/display/Input.h"

namespace platform {

/// What the stage shows over all of its tree, and which takes the pointer from the tree while it lies on top:
/// a context menu or an alert. Only the stage changes it, through these calls, so the stage knows where to
/// paint it again. Positions are the stage's, in whole pixels.
class Overlay : public DisplayContainer {
public:
    /// Gives the pixels of the stage that this may have changed.
    virtual PixelRect movePointer(Point pointer) = 0;
    /// May run a handler, which may close this overlay or open another.
    virtual void pressButton(PointerButton button, Point pointer) = 0;
    /// May run a handler, as a press may.
    virtual void releaseButton(PointerButton button, Point pointer) = 0;
    virtual CursorShape cursorAt(Point pointer) const = 0;
    /// Once it has done its work; the stage then takes it away.
    bool isClosed() const { return _isClosed; }

protected:
    void close() { _isClosed = true; }

private:
    bool _isClosed = false;
};

}  // namespace platform
