/*
 * Finds the box that a pose covers by walking its layers and the poses nested in its groups, with
 * each leaf's own bounds mapped by its matrix.
 */
#include "platform/clips/Pose.h"

#include <algorithm>

namespace platform::clips {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x);
    const double top = std::max(a.y, b.y);
    // Boxes that lie apart give a negative size: spans 0 to 10 and 30 to 40 give left 30 and width
    // −20.
    return {left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
}

}  // namespace

Rect boundsOf(const Pose& pose) {
    Rect whole;
    for (const Layer& layer : pose) whole = whole.united(boundsOf(layer));
    return whole;
}

Rect boundsOf(const Layer& layer) {
    if (const auto* artwork = std::get_if<Artwork*>(&layer.content)) {
        return layer.matrix.apply((*artwork)->bounds());
    }
    if (const auto* figure = std::get_if<Figure>(&layer.content)) return layer.matrix.apply(figure->bounds());
    const auto* group = std::get_if<Group>(&layer.content);
    if (!group) return {};
    const Rect content = boundsOf(group->layers);
    return group->mask ? overlap(content, layer.matrix.apply(group->mask->bounds())) : content;
}

}  // namespace platform::clips
