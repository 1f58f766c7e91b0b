/*
 * Turns a drag of the thumb into a scroll position: the button only starts the drag, and update
 * ends it once the mouse is up, wherever the pointer is.
 */
#include "com/camp/ListTab.h"

#include "com/camp/layout.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelMouse.h"

using layout::THUMB_BOTTOM;
using layout::THUMB_TOP;

ListTab::ListTab(const Look& look) : _look(look) {
    spawn<ZelActor>(look.backKey, layout::WINDOW.x, layout::WINDOW.y);
    _zipbtn = spawn<GameButton>("UpgZipBtn_mc", THUMB_TOP.x, THUMB_TOP.y);
    _zipbtn->eventDown.add([this](ZelButton&) { _zipstart = true; });
    _list = spawn<ScrollList>(look.bandKey, look.travel);
}

void ListTab::update() {
    if (!ZelG::mouse->isDown()) _zipstart = false;
    if (_zipstart) followPointer();
    ZelEntity::update();
}

void ListTab::followPointer() {
    // The clamp also keeps the percentage within 0 to 100; a thumb halfway down gives 50.
    _zipbtn->y = std::clamp<double>(ZelG::mouse->screenY, THUMB_TOP.y, THUMB_BOTTOM.y);
    _list->scrollTo(toInt((_zipbtn->y - THUMB_TOP.y) / (THUMB_BOTTOM.y - THUMB_TOP.y) * 100));
}
