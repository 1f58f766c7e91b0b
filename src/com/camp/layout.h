#pragma once

#include "zelkor/ZelPoint.h"

/// Places on the screen that the camp's tabs share.
namespace layout {

inline constexpr ZelPoint WINDOW{450, 289};
/// Of a list's backing and mask.
inline constexpr ZelPoint LIST{433, 289};
/// The ends of the way that a list's thumb slides.
inline constexpr ZelPoint THUMB_TOP{672, 169};
inline constexpr ZelPoint THUMB_BOTTOM{672, 409};

// The columns of a list's row, from left to right.
inline constexpr double SELECT_X = 278;
inline constexpr double STRIP_X = 497;
inline constexpr double PRICE_X = 589;

}  // namespace layout
