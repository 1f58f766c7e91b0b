/*
 * Steps its own alpha by a fixed amount per call to uncover or cover the screen, fading the logos
 * by the same step because they hang above it.
 */
#include "com/shell/Curtain.h"

#include "com/shell/Logos.h"
#include "com/shell/Screen.h"

namespace {

constexpr double FADE_STEP = 0.05;

}  // namespace

Curtain::Curtain() : ZelActor("ChangeLevel_mc", SCREEN_CENTER.x, SCREEN_CENTER.y) {
    setScrolled(false);
}

void Curtain::open() {
    if (alpha() > 0) {
        setAlpha(alpha() - FADE_STEP);
    } else if (parent) {
        parent->remove(*this);
    }
}

void Curtain::beginClosing(ZelEntity& group) {
    _isClosing = true;
    setAlpha(0);
    group.add(share(*this));
}

bool Curtain::close(Logos& logos) {
    if (alpha() < 1) {
        setAlpha(alpha() + FADE_STEP);
        logos.fade(FADE_STEP);
        return false;
    }
    logos.takeDown();
    // The exchange gives the earlier flag, so later calls answer false.
    return !std::exchange(_isClosed, true);
}
