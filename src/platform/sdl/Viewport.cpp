/*
 * Fits the stage's picture into a window and picks the scale at which that window opens.
 */
#include "platform/sdl/Viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace platform {
namespace {

constexpr double SHARE_OF_DESKTOP = 0.94;

double fittingScale(const Stage& stage, double width, double height) {
    return std::min(width / stage.width(), height / stage.height());
}

}  // namespace

PixelRect viewport(const Stage& stage, int windowWidth, int windowHeight) {
    if (stage.scaleMode == ScaleMode::EXACT_FIT) return {0, 0, windowWidth, windowHeight};

    const double scale = fittingScale(stage, windowWidth, windowHeight);
    const int width = toInt(std::round(stage.width() * scale));
    const int height = toInt(std::round(stage.height() * scale));
    if (stage.align == StageAlign::TOP_LEFT) return {0, 0, width, height};
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

double startScale(const Stage& stage, int desktopWidth, int desktopHeight) {
    const double room = fittingScale(stage, desktopWidth, desktopHeight) * SHARE_OF_DESKTOP;
    // A 640 by 480 stage on a 1920 by 1080 desktop has room for 2.25 × 0.94 = 2.115, which rounds
    // down to 2; a desktop too small for the stage still gives 1.
    return std::max(1.0, std::floor(room * 2) / 2);
}

}  // namespace platform
