/*
 * Describes a rectangle by width, height, offset and angle, and gives the base its outline in
 * metres. copyFrom writes the fields directly, so an owner rebuilds once rather than for each of
 * them.
 */
#include "zelkor/plugins/box2d/shapes/ZelBox2DBoxShape.h"

#include "zelkor/ZelG.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"

ZelBox2DBoxShape& ZelBox2DBoxShape::copyFrom(const ZelBox2DBoxShape& other) {
    copySettings(other);
    _angle = other._angle;
    _width = other._width;
    _height = other._height;
    updateShapes();
    return *this;
}

std::shared_ptr<ZelBox2DBoxShape> ZelBox2DBoxShape::copy(std::shared_ptr<ZelBox2DBoxShape> target) const {
    if (!target) target = std::make_shared<ZelBox2DBoxShape>();
    target->copyFrom(*this);
    return target;
}

bool ZelBox2DBoxShape::makeOutline(b2PolygonShape& outline, double scale) const {
    const b2Vec2 half = toMetres({_width * 0.5, _height * 0.5}, scale);
    outline.SetAsBox(half.x, half.y, toMetres({x(), y()}, scale), static_cast<float>(_angle));
    // A width of 60 at scale 30 gives a half of 1 metre. Signs are tested separately because
    // hasArea ignores them.
    if (half.x > 0 && half.y > 0 && hasArea(std::span(outline.m_vertices, outline.m_count))) return true;

    ZelG::log("Warning: Can't to create box shape. Must have an area.", "error");
    return false;
}
