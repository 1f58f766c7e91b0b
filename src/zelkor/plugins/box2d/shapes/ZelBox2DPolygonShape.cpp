/*
 * Stores vertex edits as given and then calls updateShapes(), while makeOutline() turns the stored
 * pixels into an engine polygon or refuses them with a log entry. A refusal leaves the vertices as
 * they are, so an outline can grow point by point until it is valid. makeOutline() works on a
 * converted copy in a fixed order: merge near points, check the count, drop points in a line,
 * check the area.
 */
#include "zelkor/plugins/box2d/shapes/ZelBox2DPolygonShape.h"

#include <algorithm>

#include "zelkor/ZelG.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"

namespace {

/// In metres, without those that the engine would weld to an earlier one.
std::vector<b2Vec2> distinctPoints(const std::vector<ZelPoint>& vertices, double scale) {
    std::vector<b2Vec2> points;
    for (const ZelPoint& vertex : vertices) {
        const b2Vec2 point = toMetres(vertex, scale);
        const auto isNear = [&](b2Vec2 other) { return b2Distance(point, other) < b2_linearSlop; };
        if (std::ranges::none_of(points, isNear)) points.push_back(point);
    }
    return points;
}

bool liesBetween(b2Vec2 point, b2Vec2 a, b2Vec2 b) {
    // The dot product is negative when the point is between the ends, and 0 when it equals one of
    // them, so no point lies between itself and another. For (1, 0) between (0, 0) and (3, 0) it
    // is 1 * -2 = -2. The cross product divided by the length of a-b is the distance from the
    // line.
    return b2Dot(point - a, point - b) < 0 &&
           std::abs(b2Cross(b - a, point - a)) < b2_linearSlop * b2Distance(a, b);
}

/// Among three points in a line, rounding can send the engine's search for the hull round in circles.
void dropPointsInLine(std::vector<b2Vec2>& points) {
    // Points go one at a time, so each test sees only those still kept.
    for (auto point = points.begin(); point != points.end();) {
        const bool isInLine = std::ranges::any_of(points, [&](b2Vec2 a) {
            return std::ranges::any_of(points, [&](b2Vec2 b) { return liesBetween(*point, a, b); });
        });
        point = isInLine ? points.erase(point) : point + 1;
    }
}

bool refuse(const std::string& reason) {
    ZelG::log("Warning: Can't to create polygon shape. " + reason, "error");
    return false;
}

}  // namespace

void ZelBox2DPolygonShape::destroy() {
    clearVertices();
    ZelBox2DBasicShape::destroy();
}

void ZelBox2DPolygonShape::setVertices(std::vector<ZelPoint> vertices) {
    _vertices = std::move(vertices);
    updateShapes();
}

void ZelBox2DPolygonShape::addVertex(double x, double y) {
    _vertices.push_back({x, y});
    updateShapes();
}

void ZelBox2DPolygonShape::removeVertex(int index) {
    if (!hasVertex(index)) return;
    _vertices.erase(_vertices.begin() + index);
    updateShapes();
}

ZelPoint ZelBox2DPolygonShape::getVertexPoint(int index, ZelPoint fallback) const {
    return hasVertex(index) ? _vertices[index] : fallback;
}

void ZelBox2DPolygonShape::setVertexPoint(int index, ZelPoint point) {
    if (!hasVertex(index)) return;
    _vertices[index] = point;
    updateShapes();
}

ZelBox2DPolygonShape& ZelBox2DPolygonShape::copyFrom(const ZelBox2DPolygonShape& other) {
    copySettings(other);
    // Comes last, so that the update sees the copied settings. The parameter is taken by value, so
    // copying a shape onto itself keeps its vertices.
    setVertices(other._vertices);
    return *this;
}

std::shared_ptr<ZelBox2DPolygonShape> ZelBox2DPolygonShape::copy(
    std::shared_ptr<ZelBox2DPolygonShape> target) const {
    if (!target) target = std::make_shared<ZelBox2DPolygonShape>();
    target->copyFrom(*this);
    return target;
}

bool ZelBox2DPolygonShape::makeOutline(b2PolygonShape& outline, double scale) const {
    if (numVertices() < 3) return refuse("Must be at least 3 vertices.");
    std::vector<b2Vec2> points = distinctPoints(_vertices, scale);
    // Counted after merging but before points in a line are dropped, so nine distinct points are
    // refused even if one lies on an edge.
    if (points.size() > b2_maxPolygonVertices) return refuse("Must be at most 8 vertices.");
    dropPointsInLine(points);
    if (!hasArea(points)) return refuse("Must have an area.");

    outline.Set(points.data(), static_cast<int32>(points.size()));
    return true;
}
