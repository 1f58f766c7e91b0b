#pragma once

#include "zelkor/plugins/box2d/shapes/ZelBox2DBasicShape.h"

/// A rectangle about its `x` and `y`.
class ZelBox2DBoxShape : public ZelBox2DBasicShape {
public:
    ZelBox2DBoxShape() = default;
    ZelBox2DBoxShape(double width, double height) : _width(width), _height(height) {}

    double width() const { return _width; }
    void setWidth(double width) { change(_width, width); }
    double height() const { return _height; }
    void setHeight(double height) { change(_height, height); }

    /// Takes over every value but the owner, and builds its own body once.
    ZelBox2DBoxShape& copyFrom(const ZelBox2DBoxShape& other);
    /// Into the target, or a new shape.
    std::shared_ptr<ZelBox2DBoxShape> copy(std::shared_ptr<ZelBox2DBoxShape> target = {}) const;

protected:
    bool makeOutline(b2PolygonShape& outline, double scale) const override;

private:
    double _width = 20, _height = 20;
};
