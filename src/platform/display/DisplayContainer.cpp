/*
 * Keeps the list of owned children and each child's parent pointer in step, and tells children
 * when they join or leave the stage. The list order is the stacking order: painting runs forwards
 * through it and hit testing backwards. A move between parents is a full removal followed by an
 * insertion, so the child leaves the stage before it joins again.
 */
#include "platform/display/DisplayContainer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Callers first check that `_parent` is this container, so the search by address finds an entry
// and they use the result without testing for the end.
auto findIn(std::vector<std::shared_ptr<DisplayObject>>& children, const DisplayObject& child) {
    return std::ranges::find(children, &child, [](const auto& owned) { return owned.get(); });
}

}  // namespace

// Removal also clears the parent pointer of a child that someone else still holds.
DisplayContainer::~DisplayContainer() {
    while (!_children.empty()) removeChild(*_children.back());
}

void DisplayContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child) throw std::invalid_argument("A child cannot be null.");
    // Runs before anything changes, so a throw leaves both trees as they were.
    for (const DisplayObject* holder = this; holder; holder = holder->_parent) {
        if (holder == child.get()) throw std::invalid_argument("An object cannot hold itself.");
    }
    if (child->_parent == this) {
        // Only the order changes: adding A to [A, B, C] gives [B, C, A], and `onAddedToStage` does
        // not run again.
        const auto place = findIn(_children, *child);
        std::rotate(place, place + 1, _children.end());
        return;
    }
    child->removeFromParent();
    child->_parent = this;
    _children.push_back(child);
    child->joinStage();
}

void DisplayContainer::removeChild(DisplayObject& child) {
    if (child._parent != this) return;
    // Held to the end, so that its destructor finds the list in order.
    const auto place = findIn(_children, child);
    const auto held = std::move(*place);
    _children.erase(place);
    held->_parent = nullptr;
    held->leaveStage();
}

void DisplayContainer::swapChildren(DisplayObject& a, DisplayObject& b) {
    if (a._parent == this && b._parent == this) std::iter_swap(findIn(_children, a), findIn(_children, b));
}

bool DisplayContainer::contains(const DisplayObject& object) const {
    // Climbs from the object towards the root, so the cost is its depth and not the size of this
    // tree.
    return &object == this || (object._parent && contains(*object._parent));
}

Rect DisplayContainer::bounds() const {
    Rect all;
    for (const auto& child : _children) {
        if (child->visible) all = all.united(child->placement().apply(child->bounds()));
    }
    return all;
}

PixelRect DisplayContainer::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    PixelRect painted;
    for (const auto& child : _children) painted = painted.united(child->paintPlaced(target, matrix, options));
    return painted;
}

bool DisplayContainer::hitTest(Point local, HitPath& parts) {
    for (auto next = _children.rbegin(); next != _children.rend(); ++next) {
        const auto& child = *next;
        const auto toChild = child->placement().inverted();
        if (!child->visible || !toChild) continue;
        const Point inChild = toChild->apply(local);
        if (child->clipRect && !child->clipRect->contains(inChild)) continue;
        if (child->hitTest(inChild, parts)) {
            // Added after the child's own test has put in its inner parts, which keeps the
            // innermost first.
            parts.push_back(child);
            return true;
        }
    }
    return false;
}

void DisplayContainer::joinStage() {
    if (!stage()) return;
    // The container's own handler runs before its children are copied. A child added by that
    // handler has joined already and its flag stops a second run; one removed meanwhile finds no
    // stage.
    DisplayObject::joinStage();
    // A copy, since any of them may change the tree.
    for (const auto& child : std::vector(_children)) child->joinStage();
}

void DisplayContainer::leaveStage() {
    DisplayObject::leaveStage();
    for (const auto& child : _children) child->leaveStage();
}

}  // namespace platform
