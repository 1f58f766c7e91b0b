#pragma once

#include "platform/display/DisplayContainer.h"

namespace platform {

enum class ScaleMode {
    SHOW_ALL,   ///< Keeps the proportions, with bars.
    EXACT_FIT,  ///< Stretches to the whole window.
};

enum class StageAlign { CENTER, TOP_LEFT };

/// The root of the display tree: the logical screen, its frames and its input.
class Stage : public DisplayContainer {
public:
    Stage(int width, int height);

    double frameRate = 60;
    ScaleMode scaleMode = ScaleMode::SHOW_ALL;
    StageAlign align = StageAlign::CENTER;
    bool cursorVisible = true;
    CursorShape cursor = CursorShape::AUTO;  ///< AUTO follows `useHandCursor` of what is under the pointer.
    bool showsFocusRect = true;
    std::weak_ptr<DisplayObject> focus;

    Event<> enterFrame;
    Event<KeyEvent&> keyDown, keyUp;
    Event<int> wheel;  ///< Above 0 when turned up.

    int width() const;
    int height() const;
    /// In whole pixels.
    Point pointer() const;

    // What a backend calls.
    void movePointer(Point position);
    void pressButton(PointerButton button);
    void releaseButton(PointerButton button);
    /// The shape that the system's pointer should have now.
    CursorShape shownCursor() const;
    /// Paints the whole tree over black.
    const Bitmap& render();
};

}  // namespace platform
