#pragma once

#include "platform/display/Overlay.h"
#include "platform/display/Shape.h"

namespace platform {

/// An open context menu, with the items as they were when it opened. The next press of any button closes it,
/// and selects the enabled item under the pointer if there is one.
class ContextMenuView : public Overlay {
public:
    /// Stands beside the pointer, and inside the screen where it fits.
    ContextMenuView(const ContextMenu& menu, Point pointer, const Rect& screen);

    /// The enabled item at that point of the screen, or null.
    const ContextMenu::Item* itemAt(Point pointer) const;

    PixelRect movePointer(Point pointer) override;
    void pressButton(PointerButton button, Point pointer) override;
    void releaseButton(PointerButton, Point) override {}
    CursorShape cursorAt(Point) const override { return CursorShape::AUTO; }

private:
    std::vector<ContextMenu::Item> _items;
    Rect _rows;  ///< All of them together.
    std::shared_ptr<Shape> _highlight;
    const ContextMenu::Item* _lit = nullptr;
};

}  // namespace platform
