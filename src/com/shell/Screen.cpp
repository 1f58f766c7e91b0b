/*
 * Gives a screen its camera, and lets pop-ups reach the running screen's layer or, for another
 * kind of state, its root group.
 */
#include "com/shell/Screen.h"

#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"

void Screen::create() {
    ZelG::addCamera(std::make_shared<ZelCamera>(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT));
}

void Screen::destroy() {
    ZelG::camera->destroy();
}

ZelEntity& screenOverlays() {
    ZelState& state = *ZelG::state();
    auto* screen = dynamic_cast<Screen*>(&state);
    return screen ? screen->overlays() : *state.defGroup;
}
