#pragma once

#include "zelkor/ZelPoint.h"

/// A rectangle whose tests are strict: what only touches an edge is outside. One of negative size meets
/// nothing.
struct ZelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }

    void set(double newX = 0, double newY = 0, double newWidth = 0, double newHeight = 0) {
        *this = {newX, newY, newWidth, newHeight};
    }
    ZelRect copy() const { return *this; }
    ZelRect& copy(ZelRect& target) const { return target = *this; }
    ZelRect& copyFrom(const ZelRect& other) { return *this = other; }

    bool intersectsPoint(const ZelPoint& point) const { return intersects(point.x, point.y); }
    bool intersectsRect(const ZelRect& other) const {
        if (width < 0 || height < 0 || other.width < 0 || other.height < 0) return false;
        return other.right() > left() && other.left() < right() && other.bottom() > top() &&
               other.top() < bottom();
    }
    /// Without a size it tests a point.
    bool intersects(double otherX, double otherY, double otherWidth = 0, double otherHeight = 0) const {
        return intersectsRect({otherX, otherY, otherWidth, otherHeight});
    }

    bool operator==(const ZelRect&) const = default;
};
