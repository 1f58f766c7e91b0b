#pragma once

#include <array>

#include "platform/Alert.h"
#include "platform/display/DisplayContainer.h"

namespace platform {

class BitmapView;
class ContextMenuView;
class Overlay;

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
    /// In whole pixels. It stays where it was while an alert or a menu has the pointer.
    Point pointer() const;

    /// Shows the alert over all else, and gives it the pointer, until a click on one of its buttons answers
    /// it or the subscription goes. The newest one stands on top, and only it takes the pointer. A press that
    /// is under way in the tree when it opens, as when a menu opens, is cancelled: it clicks nothing, and its
    /// release reaches only the stage's `pointerUp`, marked as cancelled.
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer);

    // What a backend calls.
    void movePointer(Point position);
    void pressButton(PointerButton button);
    void releaseButton(PointerButton button);
    /// Tells `wheel`, unless a menu or an alert has the pointer.
    void turnWheel(int delta);
    /// The shape that the system's pointer should have now.
    CursorShape shownCursor() const;
    /// Paints the whole tree over black, and the open menu and alerts over it, anew only where they may have
    /// changed. The picture is the stage's own, or the base layer's bitmap where nothing lies above it, so it
    /// holds until the tree next changes.
    const Bitmap& render();
    /// How many times it has rendered.
    std::uint64_t renders() const { return _renders; }
    /// The dirty rectangle of the last render: outside it the picture has the pixels of the one before. A
    /// still frame has none.
    const PixelRect& dirtyRect() const { return _dirtyRect; }

private:
    using PointerSlot = Event<const PointerEvent&> DisplayObject::*;

    /// What the tree's last picture was, against the base layer under it.
    enum class Picture {
        UNKNOWN,     ///< Painted whole, or not at all: nothing is known of it against a base layer.
        BASE_SHOWN,  ///< The base layer's own bitmap; the screen fell behind it.
        COMPOSED,    ///< The screen: the base layer's pixels, with the layers above it painted over them.
    };
    /// Where the press of a button went, and so where its release goes.
    enum class Press { NONE, TREE, OVERLAY, CANCELLED };

    /// Finds what is under the pointer now, and tells the old and the new target when that has changed.
    HitPath updateHover();
    void bubble(PointerSlot slot, const HitPath& path, PointerButton button = PointerButton::LEFT,
                bool isCancelled = false);
    void openMenu(const HitPath& path);
    /// Puts it on top, where it takes the pointer.
    void open(std::shared_ptr<Overlay> overlay);
    /// Takes away those that have closed or whose owners let them go.
    void dropClosedOverlays();
    /// The newest open one, or null.
    std::shared_ptr<Overlay> topOverlay() const;

    const Bitmap& showBase(const BitmapView& base, const PixelRect& damage);
    /// Brings the screen up to the base layer and paints the layers above over it; null where the base layer
    /// cannot be copied, as it is seen through.
    const Bitmap* composeOver(const BitmapView& base, const std::optional<PixelRect>& damage);
    const Bitmap& repaintWhole();
    /// The tree's picture with the overlays over it, which are painted again only where they or it changed.
    const Bitmap& overlaid(const Bitmap& tree);

    Bitmap _screen;                   ///< The tree's picture, unless the base layer's bitmap is.
    std::optional<Bitmap> _overlaid;  ///< The picture while an overlay is open.
    std::vector<Pixel> _kept;  ///< Of the screen where the layers above lay, before a frame is painted there.
    std::vector<std::size_t> _basePath;  ///< Kept from frame to frame, so that painting allocates nothing.
    std::uint64_t _renders = 0;
    PixelRect _dirtyRect;
    Picture _picture = Picture::UNKNOWN;
    std::weak_ptr<BitmapView> _base;  ///< Under the tree's last picture.
    PixelRect _above;  ///< Where the layers above the base layer were painted on a composed picture.
    std::vector<std::weak_ptr<Overlay>> _overlays;  ///< The oldest first; the subscriptions own the alerts.
    std::shared_ptr<ContextMenuView> _menu;
    PixelRect _overlayDamage;  ///< Where the overlays changed since the last render.
    Point _pointer;
    Point _pointerBelow;  ///< Where the pointer was when the open overlays came.
    std::vector<std::weak_ptr<DisplayObject>> _hovered;
    /// Where the left button went down in the tree; empty for the bare stage, nothing while it is not down.
    std::optional<std::weak_ptr<DisplayObject>> _pressed;
    std::array<Press, 3> _presses{};  ///< By button.
};

}  // namespace platform
