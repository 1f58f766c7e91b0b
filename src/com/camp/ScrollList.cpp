#include "com/camp/ScrollList.h"

#include "com/camp/layout.h"
#include "zelkor/ZelMask.h"

ScrollList::ScrollList(std::string_view bandKey, int travel) : _travel(travel) {
    // Nothing clears the mask's buffer but this, which is drawn into it first.
    _backing = spawn<ZelActor>(bandKey, layout::LIST.x, layout::LIST.y);
    _band = _backing->bounds;

    mask = std::make_shared<ZelMask>();
    mask->addAnimationFromCache(bandKey);
    mask->x = layout::LIST.x;
    mask->y = layout::LIST.y;
}

void ScrollList::scrollTo(int percent) {
    const double distance = percent / 100.0 * _travel;
    _backing->y = mask->y = layout::LIST.y + distance;
    reset(0, -distance);
}
