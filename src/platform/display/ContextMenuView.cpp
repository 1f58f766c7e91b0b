/*
 * Lays out the rows once, in the constructor, and afterwards only moves a highlight and runs the
 * chosen handler. Highlight and press find their row through the same lookup, so the lit item is
 * the one that a press there selects. The lookup gives pointers into the view's own copy of the
 * items, which must not change after construction.
 */
#include "platform/display/ContextMenuView.h"

#include <algorithm>
#include <utility>

#include "platform/text/TextField.h"

namespace platform {

namespace {

constexpr double ROW_HEIGHT = 22;
constexpr double BORDER = 4;
constexpr double TEXT_INSET = 6;
constexpr int TEXT_SIZE = 13;

constexpr Shape::Style PANEL{.fill = 0xF5202024, .line = 0xFF5A5A62};
constexpr Shape::Style HIGHLIGHT{.fill = 0xFF35609A};
constexpr Argb ENABLED_TEXT = 0xF0F0F0;
constexpr Argb DISABLED_TEXT = 0x85858C;

}  // namespace

ContextMenuView::ContextMenuView(const ContextMenu& menu, Point pointer, const Rect& screen)
    : _items(menu.customItems), _rows{BORDER, BORDER, 0, 0} {
    // Children paint in the order they are made: the panel, the highlight over it, then the
    // captions.
    const auto panel = spawnChild<Shape>();
    _highlight = spawnChild<Shape>();
    for (const ContextMenu::Item& item : _items) {
        const auto caption = spawnChild<TextField>(
            TextFormat{.font = {}, .size = TEXT_SIZE, .color = item.enabled ? ENABLED_TEXT : DISABLED_TEXT});
        caption->setAutoSize(true);
        caption->setText(item.caption);
        caption->x = BORDER + TEXT_INSET;
        caption->y = _rows.bottom() + (ROW_HEIGHT - caption->height()) / 2;
        _rows.width = std::max(_rows.width, caption->width() + 2 * TEXT_INSET);
        _rows.height += ROW_HEIGHT;
    }

    const double width = _rows.right() + BORDER;
    const double height = _rows.bottom() + BORDER;
    // The one-pixel border moves by half a pixel, so a rectangle one pixel short covers exactly
    // `width` by `height`.
    panel->drawRect({0, 0, width - 1, height - 1}, PANEL);
    // A 150-wide menu opened at 700 on a screen that ends at 800 moves to 650. The outer `max`
    // lets the left edge win when the menu is wider than the screen.
    x = std::max(screen.x, std::min(pointer.x, screen.right() - width));
    y = std::max(screen.y, std::min(pointer.y, screen.bottom() - height));
    movePointer(pointer);
}

const ContextMenu::Item* ContextMenuView::itemAt(Point pointer) const {
    const Point local = globalToLocal(pointer);
    if (!_rows.contains(local)) return nullptr;
    // A local y of 48 gives (48 - 4) / 22 = 2, the third row.
    const ContextMenu::Item& item = _items[toInt((local.y - _rows.y) / ROW_HEIGHT)];
    return item.enabled ? &item : nullptr;
}

// The highlight stands within the rows.
PixelRect ContextMenuView::movePointer(Point pointer) {
    const ContextMenu::Item* item = itemAt(pointer);
    if (std::exchange(_lit, item) == item) return {};
    _highlight->clear();
    if (item) {
        const auto row = static_cast<double>(item - _items.data());
        _highlight->drawRect({_rows.x, _rows.y + row * ROW_HEIGHT, _rows.width, ROW_HEIGHT}, HIGHLIGHT);
    }
    // Both the old and the new highlight lie in this area, so one repaint covers the change.
    return PixelRect::around(Matrix().translate(x, y).apply(_rows));
}

void ContextMenuView::pressButton(PointerButton, Point pointer) {
    close();
    const ContextMenu::Item* item = itemAt(pointer);
    if (item && item->onSelect) item->onSelect();
}

}  // namespace platform
