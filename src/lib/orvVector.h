#pragma once

/// A 2D vector. Operations without a result work in place.
class orvVector {
public:
    constexpr orvVector(double x = 0, double y = 0) : x(x), y(y) {}

    double x;
    double y;

    void copy(const orvVector& v) { *this = v; }
    void set(double newX, double newY) { *this = {newX, newY}; }
    void add(const orvVector& v) { set(x + v.x, y + v.y); }
    void sub(const orvVector& v) { set(x - v.x, y - v.y); }
    void mulScalar(double k) { set(x * k, y * k); }
    /// Each component is within the tolerance of its partner.
    bool isEqual(const orvVector& v, double tolerance = TOLERANCE) const;

    double len() const;
    /// The square of the length.
    double len2() const { return dot(*this); }
    /// Shortens the vector if it is longer than `max`.
    void trimLen(double max);
    /// A zero vector stays zero, here and in `norm` and `normThis`.
    void setLen(double length);
    /// The same direction at length 1.
    orvVector norm() const;
    void normThis() { setLen(1); }

    double dot(const orvVector& v) const { return x * v.x + y * v.y; }
    /// How far the vector reaches along `v`.
    double ProjOnScalar(const orvVector& v) const { return dot(v) / v.len(); }
    /// The part of the vector that lies along `v`.
    orvVector ProjOnVec(const orvVector& v) const;
    /// Moves the share `t` of the way to `v`.
    void lerpThis(const orvVector& v, double t);

    /// Turns from the x axis toward the y axis.
    void rot(double radians);
    void rotDeg(double degrees);
    /// Radians from the x axis, within ±π.
    double getAngle() const;
    double getAngleDeg() const;
    /// The plain angles already lie within half a turn either way.
    double getAngleNorm() const { return getAngle(); }
    double getAngleDegNorm() const { return getAngleDeg(); }

    static constexpr double TOLERANCE = 0.00001;
};
