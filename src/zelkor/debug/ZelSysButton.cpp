/*
 * Cuts a button's two pictures out of one shared icon sheet and swaps them as the pointer enters
 * and leaves. The constructor draws the icon and subscribes to the button's own pointer events; a
 * click goes on to onClick. Once destroy has run, _view is null, and a later rebuild only records
 * the kind.
 */
#include "zelkor/debug/ZelSysButton.h"

#include <utility>

#include "zelkor/debug/ZelDebugArt.h"

using platform::Bitmap;
using platform::PointerEvent;

namespace {

/// A row for each kind: the icon at rest, and beside it the one for under the pointer.
struct IconSheet {
    IconSheet() {
        const std::string_view xml = zelDebugFiles().at("buttons.xml");
        table.load_buffer(xml.data(), xml.size());
    }

    platform::PixelRect getRegion(const std::string& kind) const {
        return regionOf(table.child("Buttons").find_child_by_attribute("SubButton", "kind", kind.c_str()));
    }

    Bitmap image = Bitmap::fromPng(zelDebugFiles().at("buttons.png"));
    pugi::xml_document table;
};

}  // namespace

ZelSysButton::ZelSysButton(std::string_view kind) {
    useHandCursor = true;
    rebuildButton(kind);
    addHandlers();
}

void ZelSysButton::destroy() {
    if (!_view) return;
    // The handlers go first, because updateVisual uses _view without a check.
    _handlers.clear();
    removeChild(*std::exchange(_view, nullptr));
    _normal = _hover = nullptr;
    onClick = nullptr;
    removeFromParent();
}

void ZelSysButton::setKind(std::string_view kind) {
    if (kind != _kind) rebuildButton(kind);
}

void ZelSysButton::rebuildButton(std::string_view kind) {
    static const IconSheet sheet;
    _kind = kind;
    if (!_view) return;

    Bitmap row(2 * SIZE, SIZE, 0xFFFFFFFF);
    row.copy(sheet.image, sheet.getRegion(_kind), 0, 0);
    // Both bitmaps are overwritten in place, so _view shows the new icon whichever of them it
    // holds.
    _normal->copy(row, {0, 0, SIZE, SIZE}, 0, 0);
    _hover->copy(row, {SIZE, 0, SIZE, SIZE}, 0, 0);
}

void ZelSysButton::addHandlers() {
    _handlers.push_back(pointerOver.subscribe([this](const PointerEvent&) { updateVisual(true); }));
    _handlers.push_back(pointerOut.subscribe([this](const PointerEvent&) { updateVisual(false); }));
    _handlers.push_back(click.subscribe([this](const PointerEvent&) {
        // The copy keeps the callable alive while it runs, since destroy clears onClick.
        if (const Handler held = onClick) held(*this);
    }));
}

void ZelSysButton::updateVisual(bool isOver) {
    _view->bitmap = isOver ? _hover : _normal;
}
