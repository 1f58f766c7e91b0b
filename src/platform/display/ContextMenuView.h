#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

namespace platform {

/// An open context menu, with the items as they were when it opened.
class ContextMenuView : public DisplayContainer {
public:
    /// Stands beside the pointer, and inside the screen where it fits.
    ContextMenuView(const ContextMenu& menu, Point pointer, const Rect& screen);

    /// The enabled item at that point of the screen, or null.
    const ContextMenu::Item* itemAt(Point pointer) const;
    void highlightItemAt(Point pointer);

private:
    std::vector<ContextMenu::Item> _items;
    Rect _rows;  ///< All of them together.
    std::shared_ptr<Shape> _highlight;
};

}  // namespace platform
