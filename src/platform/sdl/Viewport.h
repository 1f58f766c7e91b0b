#pragma once

#include "platform/display/Stage.h"

namespace platform {

/// Where the stage's picture lies in a window of that size.
PixelRect viewport(const Stage& stage, int windowWidth, int windowHeight);

/// The largest of 1, 1.5, 2, … times the stage's size that leaves some desktop around the window.
double startScale(const Stage& stage, int desktopWidth, int desktopHeight);

}  // namespace platform
