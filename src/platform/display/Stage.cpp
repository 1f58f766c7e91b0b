#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <span>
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

/// Finds the topmost view whose bitmap fills the screen as it is, unmoved, unscaled, unclipped and at full
/// alpha, under a container painted through `matrix`: the index of the child taken at each level, the
/// innermost first. The bitmap is none where there is no such view.
const Bitmap* findFloor(const DisplayContainer& container, const Matrix& matrix, const PixelRect& screen,
                        std::vector<std::size_t>& path) {
    const auto& children = container.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        const DisplayObject& child = *children[i];
        if (!child.visible || !(child.alpha >= 1) || child.clipRect) continue;
        const Matrix placed = child.placement().concat(matrix);
        const Bitmap* found = nullptr;
        if (const auto* view = dynamic_cast<const BitmapView*>(&child)) {
            if (view->bitmap && view->bitmap->rect() == screen && placed == Matrix())
                found = view->bitmap.get();
        } else if (const auto* inner = dynamic_cast<const DisplayContainer*>(&child)) {
            found = findFloor(*inner, placed, screen, path);
        }
        if (found) {
            path.push_back(i);
            return found;
        }
    }
    return nullptr;
}

/// Paints, the innermost first, what each container on the path holds above the child taken; `taken` runs
/// from the outermost level in. The containers on the path are unclipped and at full alpha, so their children
/// are painted as their parent would paint them. Gives the pixels that this may have changed, where known.
std::optional<PixelRect> paintAbove(const DisplayContainer& container, const Matrix& matrix,
                                    std::span<const std::size_t> taken, Bitmap& target) {
    const auto& children = container.children();
    const DisplayObject& child = *children[taken.front()];
    std::optional<PixelRect> painted = PixelRect{};
    if (taken.size() > 1) {
        painted = paintAbove(static_cast<const DisplayContainer&>(child), child.placement().concat(matrix),
                             taken.subspan(1), target);
    }
    for (std::size_t i = taken.front() + 1; i < children.size(); ++i) {
        children[i]->paintPlaced(target, matrix, {});
        const auto area = children[i]->paintedAreaPlaced(matrix);
        painted = painted && area ? std::optional(painted->united(*area)) : std::nullopt;
    }
    return painted;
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
    ++_renders;
    // Mostly a camera's opaque picture hides all that lies below it: it is copied in one pass, and only what
    // lies above it is painted over it. The screen then differs from the last one only in the rows that the
    // copy wrote, which include those where something lay over it before, and in what is painted now. A
    // picture drawn just as in the last round has the pixels that it had: it is laid again only where
    // something lay over it.
    _floorPath.clear();
    const Bitmap* floor = findFloor(*this, {}, _screen.rect(), _floorPath);
    std::optional<PixelRect> copied;
    if (floor && floor->endRound() && floor == _floor && _overlaid) {
        copied = _overlaid->intersected(_screen.rect());
        _screen.copy(*floor, *copied, copied->x, copied->y);
    } else if (floor) {
        copied = _screen.copyIfOpaque(*floor);
    }
    std::optional<PixelRect> painted;
    if (copied) {
        std::ranges::reverse(_floorPath);
        painted = paintAbove(*this, {}, _floorPath, _screen);
    } else {
        _screen.fill(_screen.rect(), OPAQUE);
        paint(_screen, {}, {});
    }
    const bool isKnown = copied && painted && !_menu;
    _lastChange = isKnown ? copied->united(*painted).intersected(_screen.rect()) : _screen.rect();
    _floor = isKnown ? floor : nullptr;
    _overlaid = isKnown ? painted : std::nullopt;
    if (_menu) _menu->paintPlaced(_screen, {}, {});
    return _screen;
}

}  // namespace platform
