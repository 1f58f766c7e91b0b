#pragma once

#include "zelkor/ZelEntity.h"

// The battle measures in pixels, and in degrees clockwise from "to the right".

/// The side of the view from which an enemy comes.
enum class Edge { TOP = 1, RIGHT, BOTTOM, LEFT };

/// Figures are drawn facing right, so each value is also their `scaleX`.
enum Facing { FACING_LEFT = -1, FACING_RIGHT = 1 };

constexpr ZelPoint operator+(ZelPoint a, ZelPoint b) {
    return {a.x + b.x, a.y + b.y};
}

inline ZelPoint placeOf(const ZelEntity& entity) {
    return {entity.x, entity.y};
}

inline Facing facingOf(const ZelEntity& entity) {
    return entity.scaleX < 0 ? FACING_LEFT : FACING_RIGHT;
}

inline void moveTo(ZelEntity& entity, ZelPoint place) {
    entity.x = place.x;
    entity.y = place.y;
}

inline double distance(ZelPoint a, ZelPoint b) {
    return ZelMath::distance(a.x, a.y, b.x, b.y);
}

/// Within half a turn either way.
inline double heading(ZelPoint from, ZelPoint to) {
    return ZelMath::angleDeg(from.x, from.y, to.x, to.y, /*norm=*/false);
}

/// The vector of that direction and length.
inline ZelPoint along(double degrees, double length) {
    const double radians = ZelMath::toRadians(degrees);
    return {std::cos(radians) * length, std::sin(radians) * length};
}

/// Where a figure carries one of its parts; a child is not mirrored with its parent.
struct Mount {
    ZelPoint facingRight, facingLeft;

    void turn(ZelEntity& part, Facing facing) const {
        part.scaleX = facing;
        moveTo(part, facing == FACING_RIGHT ? facingRight : facingLeft);
    }
};
