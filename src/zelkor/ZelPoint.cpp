/*
 * Measures, compares and prints points; `equal` checks each axis by itself, so the tolerance spans
 * a square, not a circle.
 */
#include "zelkor/ZelPoint.h"

#include "platform/Numbers.h"
#include "zelkor/ZelMath.h"

double ZelPoint::length() const {
    return ZelMath::distance(0, 0, x, y);
}

bool ZelPoint::equal(double otherX, double otherY, double tolerance) const {
    return ZelMath::equal(x, otherX, tolerance) && ZelMath::equal(y, otherY, tolerance);
}

std::string ZelPoint::toString() const {
    return "[ZelPoint x:" + platform::toText(x) + " y:" + platform::toText(y) + "]";
}
