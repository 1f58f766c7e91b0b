#pragma once

#include "platform/graphics/Geometry.h"

namespace platform {

class DisplayObject;

enum class PointerButton { LEFT, MIDDLE, RIGHT };
enum class CursorShape { AUTO, HAND };

/// Goes to the topmost object under the pointer, then up through its parents to the stage.
struct PointerEvent {
    Point position;  ///< On the stage, in whole pixels.
    PointerButton button = PointerButton::LEFT;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    /// Of a release: the press was taken away from the tree, by an alert or a menu that opened over it, so
    /// nothing was let go on purpose and nothing should act on it. Only the stage hears such a release.
    bool isCancelled = false;
};

struct KeyEvent {
    /// The mobile Back key; every other code is a virtual-key code below 256, or 0 for a key that the window
    /// cannot map.
    static constexpr int BACK = 0x01000016;

    int keyCode = 0;
    char32_t charCode = 0;  ///< What the key types, or 0.
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool defaultPrevented = false;  ///< A handler sets it to keep Back from leaving the program.
    bool stopped = false;           ///< A handler sets it to keep the key from later handlers.
};

}  // namespace platform
