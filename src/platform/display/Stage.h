#pragma once

#include <bitset>

#include "platform/Alert.h"
#include "platform/display/DisplayContainer.h"

namespace platform {

class AlertView;
class BitmapView;
class ContextMenuView;

enum class ScaleMode {
    SHOW_ALL,   ///< Keeps the proportions, with bars.
    EXACT_FIT,  ///< Stretches to the whole window.
};

enum class StageAlign { CENTER, TOP_LEFT };

/// The root of the display tree: the logical screen, its frames and its input.
class Stage : public DisplayContainer {
public:
    Stage(int width, int height);
    ~Stage() override;

    double frameRate = 60;
    ScaleMode scaleMode = ScaleMode::SHOW_ALL;
    StageAlign align = StageAlign::CENTER;
    bool cursorVisible = true;
    CursorShape cursor = CursorShape::AUTO;  ///< AUTO follows `useHandCursor` of what is under the pointer.
    bool showsFocusRect = true;
    std::weak_ptr<DisplayObject>
        focus;  ///< A press of the left button gives it to what is under the pointer.

    Event<> enterFrame;
    Event<KeyEvent&> keyDown, keyUp;
    Event<int> wheel;  ///< Above 0 when turned up.

    int width() const;
    int height() const;
    /// In whole pixels. It stays where it was while an alert is open.
    Point pointer() const;

    /// Shows the alert over all else, and gives it the pointer, until a click on one of its buttons answers
    /// it or the subscription goes. The newest one stands on top, and only it takes the pointer. The press of
    /// a button that is under way when it opens clicks nothing.
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer);

    // What a backend calls.
    void movePointer(Point position);
    void pressButton(PointerButton button);
    void releaseButton(PointerButton button);
    /// Tells `wheel`, unless a menu or an alert has the pointer.
    void turnWheel(int delta);
    /// The shape that the system's pointer should have now.
    CursorShape shownCursor() const;
    /// Paints the whole tree over black, anew only where it may have changed. The picture is the stage's own,
    /// or the base layer's bitmap where nothing lies above it, so it holds until the tree next changes.
    const Bitmap& render();
    /// How many times it has rendered.
    std::uint64_t renders() const { return _renders; }
    /// The dirty rectangle of the last render: outside it the picture has the pixels of the one before. A
    /// still frame has none.
    const PixelRect& dirtyRect() const { return _dirtyRect; }

private:
    using PointerSlot = Event<const PointerEvent&> DisplayObject::*;

    /// Finds what is under the pointer now, and tells the old and the new target when that has changed.
    HitPath updateHover();
    void bubble(PointerSlot slot, const HitPath& path, PointerButton button = PointerButton::LEFT);
    void openMenu(const HitPath& path);
    void pressInMenu();
    /// The newest open alert, or null.
    std::shared_ptr<AlertView> topAlert() const;
    void releaseInAlert(AlertView& alert);
    /// Whether the stage paints something of its own over the tree, which the whole picture is repainted for.
    bool hasMenuOrAlert() const { return _menu || topAlert(); }

    Bitmap _screen;
    std::vector<Pixel> _kept;  ///< Of the screen where the layers above lay, before a frame is painted there.
    std::vector<std::size_t> _basePath;  ///< Kept from frame to frame, so that painting allocates nothing.
    std::uint64_t _renders = 0;
    PixelRect _dirtyRect;
    std::weak_ptr<BitmapView> _base;  ///< The base layer of the last picture.
    /// Where the layers above it were painted; elsewhere the picture is the base layer's. None where the last
    /// picture was repainted whole.
    std::optional<PixelRect> _above;
    bool _isBaseShown = false;  ///< Whether the last picture was the base layer's bitmap, not the screen.
    Point _pointer;
    Point _pointerBelowAlerts;  ///< Where the pointer was when the open alerts came.
    std::vector<std::weak_ptr<DisplayObject>> _hovered;
    /// Where the left button went down; empty for the bare stage, nothing while the button is up.
    std::optional<std::weak_ptr<DisplayObject>> _pressed;
    std::unique_ptr<ContextMenuView> _menu;
    std::vector<std::weak_ptr<AlertView>> _alerts;  ///< The oldest first; the subscriptions own them.
    std::bitset<3>
        _takenAbove;  ///< By button: its press went to the menu or an alert, and so does its release.
};

}  // namespace platform
