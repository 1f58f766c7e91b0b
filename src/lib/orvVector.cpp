/*
 * Lengths, projections and angles of a vector, where trimming, normalising and projecting all end
 * in setLen, so its guard against dividing by a zero length serves them too.
 */
#include "lib/orvVector.h"

#include <cmath>
#include <numbers>

#include "lib/orvMath.h"

bool orvVector::isEqual(const orvVector& v, double tolerance) const {
    return orvMath::aproxEqual(x, v.x, tolerance) && orvMath::aproxEqual(y, v.y, tolerance);
}

double orvVector::len() const {
    return std::sqrt(len2());
}

void orvVector::trimLen(double max) {
    // Comparing squares spares the square root when nothing needs trimming.
    if (len2() > max * max) setLen(max);
}

void orvVector::setLen(double length) {
    if (const double now = len(); now != 0) set(x / now * length, y / now * length);
}

orvVector orvVector::norm() const {
    orvVector unit = *this;
    unit.normThis();
    return unit;
}

orvVector orvVector::ProjOnVec(const orvVector& v) const {
    // A negative scalar turns the copy round: (-3, 4) on (2, 0) gives -6 / 2 = -3, hence (-3, 0).
    // A zero `v` stays zero, as setLen leaves it untouched.
    orvVector projection = v;
    projection.setLen(ProjOnScalar(v));
    return projection;
}

void orvVector::lerpThis(const orvVector& v, double t) {
    set(orvMath::Lerp(x, v.x, t), orvMath::Lerp(y, v.y, t));
}

void orvVector::rot(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    set(x * cos - y * sin, y * cos + x * sin);
}

void orvVector::rotDeg(double degrees) {
    rot(degrees * std::numbers::pi / 180);
}

double orvVector::getAngle() const {
    return std::atan2(y, x);
}

double orvVector::getAngleDeg() const {
    return getAngle() * 180 / std::numbers::pi;
}
