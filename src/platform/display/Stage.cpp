#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/display/AlertView.h"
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

/// Finds the base layer: the topmost view whose bitmap fills the screen as it is, unmoved, unscaled,
/// unclipped and at full alpha, under a container painted through `matrix`. Gives the index of the child
/// taken at each level, the innermost first; none where there is no such view.
std::shared_ptr<BitmapView> findBaseLayer(const DisplayContainer& container, const Matrix& matrix,
                                          const PixelRect& screen, std::vector<std::size_t>& path) {
    const auto& children = container.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        const DisplayObject& child = *children[i];
        if (!child.visible || !(child.alpha >= 1) || child.clipRect) continue;
        const Matrix placed = child.placement().concat(matrix);
        std::shared_ptr<BitmapView> found;
        if (auto view = std::dynamic_pointer_cast<BitmapView>(children[i])) {
            if (view->bitmap && view->bitmap->rect() == screen && placed == Matrix()) found = std::move(view);
        } else if (const auto* inner = dynamic_cast<const DisplayContainer*>(&child)) {
            found = findBaseLayer(*inner, placed, screen, path);
        }
        if (found) {
            path.push_back(i);
            return found;
        }
    }
    return nullptr;
}

/// Whether the containers on the path, which runs from the outermost level in, show anything above the child
/// taken.
bool showsAbove(const DisplayContainer& container, std::span<const std::size_t> taken) {
    const auto& children = container.children();
    const auto isShown = [](const auto& child) { return child->visible && child->alpha > 0; };
    if (std::ranges::any_of(std::span(children).subspan(taken.front() + 1), isShown)) return true;
    return taken.size() > 1 &&
           showsAbove(static_cast<const DisplayContainer&>(*children[taken.front()]), taken.subspan(1));
}

/// Paints the layers above the base layer, the innermost first: what each container on the path holds above
/// the child taken; `taken` runs from the outermost level in. The containers on the path are unclipped and at
/// full alpha, so their children are painted as their parent would paint them. Gives the pixels that this may
/// have changed.
PixelRect paintAbove(const DisplayContainer& container, const Matrix& matrix,
                     std::span<const std::size_t> taken, Bitmap& target) {
    const auto& children = container.children();
    const DisplayObject& child = *children[taken.front()];
    PixelRect painted;
    if (taken.size() > 1) {
        painted = paintAbove(static_cast<const DisplayContainer&>(child), child.placement().concat(matrix),
                             taken.subspan(1), target);
    }
    for (std::size_t i = taken.front() + 1; i < children.size(); ++i)
        painted = painted.united(children[i]->paintPlaced(target, matrix, {}));
    return painted;
}

bool isOpaque(std::span<const Pixel> pixels) {
    Pixel common = OPAQUE;
    for (const Pixel pixel : pixels) common &= pixel;
    return common == OPAQUE;
}

/// Copies the rows of a picture of the same size that differ from those of `to`, and gives the box around
/// them; none, with some of them copied, when one of them is not opaque. A row that is the same is not
/// written, which is most of them in a still picture.
std::optional<PixelRect> copyChangedRows(const Bitmap& from, Bitmap& to) {
    int top = from.height();
    int bottom = 0;
    for (int y = 0; y < from.height(); ++y) {
        const auto row = from.row(y);
        if (std::ranges::equal(row, to.row(y))) continue;
        if (!isOpaque(row)) return std::nullopt;
        std::ranges::copy(row, to.row(y).begin());
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{0, top, from.width(), bottom - top};
}

std::span<const Pixel> partOf(const Bitmap& picture, const PixelRect& area, int y) {
    return picture.row(y).subspan(area.x, area.width);
}

/// Keeps the pixels of `area`, row after row.
void keep(const Bitmap& picture, const PixelRect& area, std::vector<Pixel>& kept) {
    kept.clear();
    for (int y = area.y; y < area.bottom(); ++y) {
        const auto part = partOf(picture, area, y);
        kept.insert(kept.end(), part.begin(), part.end());
    }
}

/// Narrows `area` to the rows from the first to the last in which `picture` differs from the pixels that
/// `keep` kept of it.
PixelRect changedRows(const Bitmap& picture, const PixelRect& area, std::span<const Pixel> kept) {
    const auto isSame = [&](int y) {
        return std::ranges::equal(partOf(picture, area, y),
                                  kept.subspan((y - area.y) * area.width, area.width));
    };
    int top = area.y;
    int bottom = area.bottom();
    while (top < bottom && isSame(top)) ++top;
    while (top < bottom && isSame(bottom - 1)) --bottom;
    return top == bottom ? PixelRect{} : PixelRect{area.x, top, area.width, bottom - top};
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
    return topOverlay() ? _pointerBelow : _pointer;
}

void Stage::movePointer(Point position) {
    _pointer.x = toInt(std::floor(position.x));
    _pointer.y = toInt(std::floor(position.y));
    if (const auto overlay = topOverlay()) {
        _overlayDamage = _overlayDamage.united(overlay->movePointer(_pointer));
        return;
    }
    bubble(&DisplayObject::pointerMove, updateHover());
}

void Stage::pressButton(PointerButton button) {
    Press& press = _presses[static_cast<std::size_t>(button)];
    if (const auto overlay = topOverlay()) {
        press = Press::OVERLAY;
        overlay->pressButton(button, _pointer);
        return dropClosedOverlays();
    }

    press = Press::TREE;
    const HitPath path = updateHover();
    if (button == PointerButton::LEFT) _pressed = focus = innermostOf(path);
    bubble(&DisplayObject::pointerDown, path, button);
    if (button == PointerButton::RIGHT) openMenu(path);
}

void Stage::releaseButton(PointerButton button) {
    switch (std::exchange(_presses[static_cast<std::size_t>(button)], Press::NONE)) {
        case Press::OVERLAY:
            if (const auto overlay = topOverlay()) overlay->releaseButton(button, _pointer);
            return dropClosedOverlays();
        case Press::CANCELLED:
            return bubble(&DisplayObject::pointerUp, {}, button, true);
        case Press::NONE:
            if (topOverlay()) return;
            break;
        case Press::TREE:
            break;
    }

    const HitPath path = updateHover();
    const auto pressed = button == PointerButton::LEFT ? std::exchange(_pressed, std::nullopt) : std::nullopt;
    bubble(&DisplayObject::pointerUp, path, button);
    if (pressed && isSame(*pressed, innermostOf(path))) bubble(&DisplayObject::click, path);
    // A click often takes away what was clicked.
    updateHover();
}

void Stage::turnWheel(int delta) {
    if (!topOverlay()) wheel.emit(delta);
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

void Stage::bubble(PointerSlot slot, const HitPath& path, PointerButton button, bool isCancelled) {
    PointerEvent event{pointer(), button, path.empty() ? this : path.front().get()};
    event.isCancelled = isCancelled;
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
    if (!menu || menu->customItems.empty()) return;
    _menu = std::make_shared<ContextMenuView>(*menu, _pointer, _screen.rect().toRect());
    open(_menu);
}

Subscription Stage::showAlert(const Alert& alert, Alert::Answer onAnswer) {
    auto view = std::make_shared<AlertView>(alert, std::move(onAnswer), _screen.rect().toRect());
    view->movePointer(_pointer);
    open(view);
    _menu.reset();
    return Subscription(std::move(view));
}

void Stage::open(std::shared_ptr<Overlay> overlay) {
    if (!topOverlay()) _pointerBelow = _pointer;
    dropClosedOverlays();
    _overlays.push_back(std::move(overlay));
    _overlayDamage = _screen.rect();
    _pressed.reset();
    std::ranges::replace(_presses, Press::TREE, Press::CANCELLED);
}

void Stage::dropClosedOverlays() {
    if (_menu && _menu->isClosed()) _menu.reset();
    const auto isGone = [](const std::weak_ptr<Overlay>& open) {
        const auto overlay = open.lock();
        return !overlay || overlay->isClosed();
    };
    if (std::erase_if(_overlays, isGone) > 0) _overlayDamage = _screen.rect();
}

std::shared_ptr<Overlay> Stage::topOverlay() const {
    for (auto open = _overlays.rbegin(); open != _overlays.rend(); ++open) {
        if (auto overlay = open->lock(); overlay && !overlay->isClosed()) return overlay;
    }
    return nullptr;
}

CursorShape Stage::shownCursor() const {
    if (const auto overlay = topOverlay()) return overlay->cursorAt(_pointer);
    const bool overButton = std::ranges::any_of(_hovered, [](const WeakObject& hovered) {
        const auto object = hovered.lock();
        return object && object->visible && object->useHandCursor;
    });
    return overButton ? CursorShape::HAND : cursor;
}

// The damage loop. A frame's damage is what the base layer, mostly a camera's opaque picture, reports; or
// where it cannot report, the rows in which it differs from the screen. With nothing above it, the layer is
// the picture itself. Otherwise it is copied onto the screen there and where the layers above lay last time,
// and those are painted over it. Only where nothing is known is the whole tree repainted. The open menu and
// alerts lie over that picture of the tree, and are painted again where it changed or they did.
const Bitmap& Stage::render() {
    ++_renders;
    dropClosedOverlays();
    _basePath.clear();
    const auto base = findBaseLayer(*this, {}, _screen.rect(), _basePath);
    std::ranges::reverse(_basePath);
    const auto reported = base ? base->takeDamage() : std::nullopt;
    const bool isKnown = reported && isSame(_base, base) && _picture != Picture::UNKNOWN;
    _base = base;

    if (isKnown && _above.isEmpty() && !showsAbove(*this, _basePath))
        return overlaid(showBase(*base, *reported));
    if (const Bitmap* composed = base ? composeOver(*base, isKnown ? reported : std::nullopt) : nullptr)
        return overlaid(*composed);
    return overlaid(repaintWhole());
}

const Bitmap& Stage::showBase(const BitmapView& base, const PixelRect& damage) {
    _picture = Picture::BASE_SHOWN;
    _dirtyRect = damage.intersected(_screen.rect());
    return *base.bitmap;
}

// Nobody reports what the layers above change, so the dirty rectangle adds to the damage the rows where they
// lay that now differ, and where they lie now if that reaches further.
const Bitmap* Stage::composeOver(const BitmapView& base, const std::optional<PixelRect>& reported) {
    const PixelRect whole = _screen.rect();
    PixelRect damage;
    PixelRect checked;  // Where the layers above lay, unless the damage holds it: its pixels are kept.
    if (reported) {
        damage = reported->intersected(whole);
        if (!damage.contains(_above)) {
            checked = _above;
            keep(_screen, checked, _kept);
        }
        const PixelRect copied = _picture == Picture::BASE_SHOWN ? whole : damage.united(_above);
        _screen.copy(*base.bitmap, copied, copied.x, copied.y);
    } else {
        const auto differing = copyChangedRows(*base.bitmap, _screen);
        if (!differing) return nullptr;
        // Those are the rows that differ from the screen, not from the base layer shown last time.
        damage = _picture == Picture::BASE_SHOWN ? whole : *differing;
    }
    _above = paintAbove(*this, {}, _basePath, _screen).intersected(whole);
    _dirtyRect = damage.united(changedRows(_screen, checked, _kept));
    if (!checked.contains(_above)) _dirtyRect = _dirtyRect.united(_above);
    _picture = Picture::COMPOSED;
    return &_screen;
}

// Under an overlay the tree may stand still, so the dirty rectangle holds the rows that differ from its last
// picture; but not from the screen that fell behind while the base layer was the picture.
const Bitmap& Stage::repaintWhole() {
    const PixelRect whole = _screen.rect();
    const bool isCompared = !_overlays.empty() && _picture != Picture::BASE_SHOWN;
    if (isCompared) keep(_screen, whole, _kept);
    _screen.fill(whole, OPAQUE);
    paint(_screen, {}, {});
    _dirtyRect = isCompared ? changedRows(_screen, whole, _kept) : whole;
    _picture = Picture::UNKNOWN;
    return _screen;
}

const Bitmap& Stage::overlaid(const Bitmap& tree) {
    _dirtyRect = _dirtyRect.united(std::exchange(_overlayDamage, {}));
    if (_overlays.empty()) return tree;
    if (!_overlaid) _overlaid.emplace(width(), height());
    if (_dirtyRect.isEmpty()) return *_overlaid;
    _overlaid->copy(tree, _dirtyRect, _dirtyRect.x, _dirtyRect.y);
    for (const auto& open : _overlays) {
        if (const auto overlay = open.lock()) overlay->paintPlaced(*_overlaid, {}, {.within = _dirtyRect});
    }
    return *_overlaid;
}

}  // namespace platform
