/*
 * Holds a pair of coordinates and the arithmetic on it. The operations that change the point go
 * through `set` and return the point itself, so a chain alters its first operand; take a `copy()`
 * first to keep it.
 */
#pragma once

#include <string>

/// A point or vector whose arithmetic works in place, so that calls chain.
struct ZelPoint {
    static constexpr double TOLERANCE = 0.000001;

    double x = 0;
    double y = 0;

    // Both new values are worked out before either is stored, so a point may be its own operand.
    // Without arguments it goes back to 0, 0.
    ZelPoint& set(double newX = 0, double newY = 0) { return *this = {newX, newY}; }
    ZelPoint copy() const { return *this; }
    // Writes to `target` and returns that, so a chain goes on with the target.
    ZelPoint& copy(ZelPoint& target) const { return target = *this; }
    ZelPoint& copyFrom(const ZelPoint& other) { return *this = other; }

    ZelPoint& incrementPoint(const ZelPoint& other) { return set(x + other.x, y + other.y); }
    ZelPoint& increment(double value) { return set(x + value, y + value); }
    ZelPoint& multiplyPoint(const ZelPoint& other) { return set(x * other.x, y * other.y); }
    ZelPoint& multiply(double value) { return set(x * value, y * value); }
    ZelPoint& dividePoint(const ZelPoint& other) { return set(x / other.x, y / other.y); }
    ZelPoint& divide(double value) { return set(x / value, y / value); }

    double length() const;
    bool equal(double otherX, double otherY, double tolerance = TOLERANCE) const;
    bool equalPoint(const ZelPoint& other, double tolerance = TOLERANCE) const {
        return equal(other.x, other.y, tolerance);
    }
    std::string toString() const;

    // Exact, unlike `equalPoint`.
    bool operator==(const ZelPoint&) const = default;
};
