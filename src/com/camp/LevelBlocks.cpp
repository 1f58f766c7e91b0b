/*
 * Lays a marker over the newest block, hidden except while it plays through once.
 */
#include "com/camp/LevelBlocks.h"

LevelBlocks::LevelBlocks(const Look& look, double atX, double atY)
    : ZelActor(look.key, atX, atY), _look(look) {
    _marker = spawn<ZelActor>(look.markerKey);
    _marker->repeat = false;
    _marker->visible = false;
}

void LevelBlocks::update() {
    if (_marker->isOnLastFrame()) _marker->visible = false;
    ZelActor::update();
}

void LevelBlocks::markNewest() {
    // Frame 1 has no block lit, so frame 2 marks block 1 and frame 7 marks block 6.
    _marker->reset(_look.blockX[shownFrame() - 1], 0);
    _marker->visible = true;
    _marker->playFromFrame(1);
}
