/*
 * Links a node to its ancestors: the stage, the global matrix and the painting state are all
 * derived through the parent chain on demand, so a changed position or scale needs no update
 * elsewhere.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <utility>

#include "platform/display/Stage.h"

namespace platform {

Stage* DisplayObject::stage() {
    // The root decides: a tree whose topmost object is not a `Stage` gives null.
    return _parent ? _parent->stage() : dynamic_cast<Stage*>(this);
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? placement().concat(_parent->globalMatrix()) : placement();
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = globalMatrix().inverted();
    return inverse ? inverse->apply(global) : Point{};
}

PixelRect DisplayObject::paint(Bitmap&, const Matrix&, const DrawOptions&) const {
    return {};
}

PixelRect DisplayObject::paintPlaced(Bitmap& target, const Matrix& parentMatrix, DrawOptions options) const {
    // Written as a negation so that a NaN alpha is skipped too.
    if (!visible || !(alpha > 0)) return {};
    const Matrix matrix = placement().concat(parentMatrix);
    // `options` is this call's own copy, so siblings are unaffected. Alphas multiply down the
    // tree: 0.5 within 0.5 paints at 0.25.
    options.alpha *= std::min(alpha, 1.0);
    if (clipRect) options.clip = options.clipped(PixelRect::around(matrix.apply(*clipRect)));
    return paint(target, matrix, options);
}

bool DisplayObject::hitTest(Point local, HitPath&) {
    return bounds().contains(local);
}

void DisplayObject::joinStage() {
    // The flag is set before the handler runs, so a handler that causes another join does not run
    // twice.
    if (stage() && !std::exchange(_hasJoinedStage, true)) onAddedToStage();
}

}  // namespace platform
