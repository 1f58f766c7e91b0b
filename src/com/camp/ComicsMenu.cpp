/*
 * Plays the ending as a sequence driven by _panel, which moves on only after the current panel has
 * slid in and been held.
 */
#include "com/camp/ComicsMenu.h"

#include "com/camp/clips.h"
#include "com/camp/entrances.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelMouse.h"

namespace {

constexpr int HOLD_FRAMES = 70;
constexpr Numbered<Slide, ComicsMenu::PANEL_COUNT> SLIDES{{{
    {{-20, 3}, {-20, 23}},
    {{270, 13}, {250, 13}},
    {{450, 1}, {470, 1}},
    {{-20, 200}, {0, 200}},
    {{272, 191}, {252, 191}},
    {{488, 228}, {468, 228}},
}}};

}  // namespace

ComicsMenu::ComicsMenu() {
    _back = addUnseen(*this, {});
    _back->addAnimationFromCache("UpgBack_mc");
    for (int panel = 1; panel <= PANEL_COUNT; ++panel) {
        _comics[panel] = addUnseen(*this, SLIDES[panel].start);
        _comics[panel]->addAnimationFromCache(clipKey("Comics", panel));
    }
    _skipLabel = spawn<ZelActor>("SkipLabel_mc", 618, 462);
    _skipLabel->visible = false;
    _skipLabel->play();
}

void ComicsMenu::update() {
    // The label shows and presses count as soon as the last panel's turn begins, even while it is
    // still sliding in.
    if (_panel == PANEL_COUNT) {
        _skipLabel->visible = true;
        if (ZelG::mouse->isPressed() && parent) parent->remove(*this);
    }
    tellOn();
    ZelActor::update();
}

void ComicsMenu::tellOn() {
    const bool isInPlace = fadeIn(*_back) && slideIn(*_comics[_panel], SLIDES[_panel]);
    // The order of the tests matters: frames are counted only once the panel is in place, and the
    // bound keeps _panel from passing the last index.
    if (isInPlace && _panel < PANEL_COUNT && ++_comicsCount == HOLD_FRAMES) {
        _comicsCount = 0;
        ++_panel;
    }
}
