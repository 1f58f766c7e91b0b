/*
 * Ties a plate to one balance of the record.
 */
#include "com/camp/PurseCounter.h"

PurseCounter::PurseCounter(Quartermaster& quartermaster, Purse purse, const Look& look)
    : ZelActor(look.key, look.place.x, look.place.y), _balance(quartermaster.record().*purse) {
    repeat = false;
    _label = spawn<GameLabel>(look.textSize, look.textPlace.x, look.textPlace.y);
    _label->maxWidth = look.textWidth;
    // The label must exist by now, since this calls refresh at once.
    quartermaster.keepInformed(this);
}
