#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <utility>

#include "platform/display/Stage.h"

namespace platform {

Stage* DisplayObject::stage() {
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

void DisplayObject::paint(Bitmap&, const Matrix&, const DrawOptions&) const {}

void DisplayObject::paintPlaced(Bitmap& target, const Matrix& parentMatrix, DrawOptions options) const {
    if (!visible || !(alpha > 0)) return;
    const Matrix matrix = placement().concat(parentMatrix);
    options.alpha *= std::min(alpha, 1.0);
    if (clipRect) options.clip = options.clipped(PixelRect::around(matrix.apply(*clipRect)));
    paint(target, matrix, options);
}

std::optional<PixelRect> DisplayObject::paintedArea(const Matrix&) const {
    return std::nullopt;
}

std::optional<PixelRect> DisplayObject::paintedAreaPlaced(const Matrix& parentMatrix) const {
    if (!visible || !(alpha > 0)) return PixelRect{};
    const Matrix matrix = placement().concat(parentMatrix);
    auto area = paintedArea(matrix);
    if (area && clipRect) *area = area->intersected(PixelRect::around(matrix.apply(*clipRect)));
    return area;
}

bool DisplayObject::hitTest(Point local, HitPath&) {
    return bounds().contains(local);
}

void DisplayObject::joinStage() {
    if (stage() && !std::exchange(_hasJoinedStage, true)) onAddedToStage();
}

}  // namespace platform
