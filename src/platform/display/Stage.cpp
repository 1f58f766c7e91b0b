#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/BitmapView.h"
#include "platform/display/ContextMenuView.h"

namespace platform {

namespace {

using WeakObject = std::weak_ptr<DisplayObject>;

WeakObject innermostOf(const HitPath& path) {
    return path.empty() ? nullptr : path.front();
}

/// An object that has been freed is the same as no other, nor as none.
bool isSame(const WeakObject& a, const WeakObject& b) {
    return !a.owner_before(b) && !b.owner_before(a) && a.lock() == b.lock();
}

/// The bitmap in front of all else, when it is shown as it is from the container's corner.
const Bitmap* frontBitmap(const DisplayContainer& container) {
    for (auto next = container.children().rbegin(); next != container.children().rend(); ++next) {
        const auto& child = *next;
        if (!child->visible || child->bounds().isEmpty()) continue;
        if (child->placement() != Matrix() || child->alpha != 1 || child->clipRect) return nullptr;
        if (const auto* view = dynamic_cast<const BitmapView*>(child.get())) return view->bitmap.get();
        const auto* inner = dynamic_cast<const DisplayContainer*>(child.get());
        return inner ? frontBitmap(*inner) : nullptr;
    }
    return nullptr;
}

}  // namespace

Stage::Stage(int width, int height) : _screen(width, height, OPAQUE) {}

Stage::~Stage() {
    // While the stage's events and fields are still there for the children's destructors.
    while (!children().empty()) removeChild(*children().back());
}

int Stage::width() const {
    return _screen.width();
}

int Stage::height() const {
    return _screen.height();
}

Point Stage::pointer() const {
    return _pointer;
}

void Stage::movePointer(Point position) {
    _pointer.x = toInt(std::floor(position.x));
    _pointer.y = toInt(std::floor(position.y));
    if (_menu) return _menu->highlightItemAt(_pointer);
    bubble(&DisplayObject::pointerMove, updateHover());
}

void Stage::pressButton(PointerButton button) {
    _takenByMenu[static_cast<size_t>(button)] = _menu != nullptr;
    if (_menu) return pressInMenu();

    const HitPath path = updateHover();
    if (button == PointerButton::LEFT) _pressed = focus = innermostOf(path);
    bubble(&DisplayObject::pointerDown, path, button);
    if (button == PointerButton::RIGHT) openMenu(path);
}

void Stage::releaseButton(PointerButton button) {
    if (_takenByMenu[static_cast<size_t>(button)]) return;

    const HitPath path = updateHover();
    const auto pressed = button == PointerButton::LEFT ? std::exchange(_pressed, std::nullopt) : std::nullopt;
    bubble(&DisplayObject::pointerUp, path, button);
    if (pressed && isSame(*pressed, innermostOf(path))) bubble(&DisplayObject::click, path);
    // A click often takes away what was clicked.
    updateHover();
}

HitPath Stage::updateHover() {
    HitPath path;
    hitTest(_pointer, path);
    const auto before = std::exchange(_hovered, {path.begin(), path.end()});
    if (isSame(before.empty() ? WeakObject() : before.front(), innermostOf(path))) return path;

    HitPath left;
    for (const WeakObject& object : before) {
        if (auto alive = object.lock()) left.push_back(std::move(alive));
    }
    if (!left.empty()) bubble(&DisplayObject::pointerOut, left);
    if (!path.empty()) bubble(&DisplayObject::pointerOver, path);
    return path;
}

void Stage::bubble(PointerSlot slot, const HitPath& path, PointerButton button) {
    PointerEvent event{_pointer, button, path.empty() ? this : path.front().get()};
    const auto deliver = [&](DisplayObject& object) {
        event.currentTarget = &object;
        (object.*slot).emit(event);
    };
    for (const auto& object : path) deliver(*object);
    deliver(*this);
}

void Stage::openMenu(const HitPath& path) {
    const auto owner =
        std::ranges::find_if(path, [](const auto& object) { return object->contextMenu != nullptr; });
    const auto& menu = owner != path.end() ? (*owner)->contextMenu : contextMenu;
    if (menu && !menu->customItems.empty())
        _menu = std::make_unique<ContextMenuView>(*menu, _pointer, _screen.rect().toRect());
}

void Stage::pressInMenu() {
    const auto menu = std::move(_menu);
    const ContextMenu::Item* item = menu->itemAt(_pointer);
    if (item && item->onSelect) item->onSelect();
}

CursorShape Stage::shownCursor() const {
    if (_menu) return CursorShape::AUTO;
    const bool overButton = std::ranges::any_of(_hovered, [](const WeakObject& hovered) {
        const auto object = hovered.lock();
        return object && object->visible && object->useHandCursor;
    });
    return overButton ? CursorShape::HAND : cursor;
}

const Bitmap& Stage::render() {
    // Mostly a camera's picture hides everything else.
    const Bitmap* front = frontBitmap(*this);
    if (!front || !_screen.copyIfOpaque(*front)) {
        _screen.fill(_screen.rect(), OPAQUE);
        paint(_screen, {}, {});
    }
    if (_menu) _menu->paintPlaced(_screen, {}, {});
    return _screen;
}

}  // namespace platform
