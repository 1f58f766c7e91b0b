#pragma once

#include <vector>

#include "zelkor/plugins/box2d/shapes/ZelBox2DBasicShape.h"

/// A convex outline of three to eight vertices, in pixels from the body's origin. An index outside them
/// changes nothing.
class ZelBox2DPolygonShape : public ZelBox2DBasicShape {
public:
    ZelBox2DPolygonShape() = default;
    explicit ZelBox2DPolygonShape(std::vector<ZelPoint> vertices) : _vertices(std::move(vertices)) {}

    void destroy() override;

    const std::vector<ZelPoint>& vertices() const { return _vertices; }
    void setVertices(std::vector<ZelPoint> vertices);
    int numVertices() const { return static_cast<int>(_vertices.size()); }
    void addVertex(double x, double y);
    void removeVertex(int index);
    /// The only change that does not build the body anew.
    void clearVertices() { _vertices.clear(); }

    /// `fallback` for an index outside them.
    ZelPoint getVertexPoint(int index, ZelPoint fallback = {}) const;
    void setVertexPoint(int index, ZelPoint point);
    double getVertexX(int index) const { return getVertexPoint(index).x; }
    double getVertexY(int index) const { return getVertexPoint(index).y; }
    void setVertexX(int index, double x) { setVertexPoint(index, {x, getVertexY(index)}); }
    void setVertexY(int index, double y) { setVertexPoint(index, {getVertexX(index), y}); }

    /// Takes over every value but the angle and the owner, and builds its own body once.
    ZelBox2DPolygonShape& copyFrom(const ZelBox2DPolygonShape& other);
    /// Into the target, or a new shape.
    std::shared_ptr<ZelBox2DPolygonShape> copy(std::shared_ptr<ZelBox2DPolygonShape> target = {}) const;

protected:
    bool makeOutline(b2PolygonShape& outline, double scale) const override;

private:
    bool hasVertex(int index) const { return index >= 0 && index < numVertices(); }

    std::vector<ZelPoint> _vertices;
};
