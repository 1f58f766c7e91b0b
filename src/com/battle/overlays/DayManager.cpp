/*
 * The stages follow from frame positions: the backing plays to its end, then the number, and then
 * the fade runs until alpha reaches 0 and the object destroys itself.
 */
#include "com/battle/overlays/DayManager.h"

#include "com/progress/ProgressRecord.h"

DayManager::DayManager(int day)
    : ZelActor(day < 10 ? "DayBack1_mc" : "DayBack2_mc", 360, 112), _dayActor(spawn<ZelActor>()) {
    if (day >= 1 && day <= DAY_COUNT)
        _dayActor->addAnimationFromCache("Day" + std::to_string(day) + "Anim_mc");
    setScrolled(false);
    playOnce(*this);
}

void DayManager::update() {
    if (isOnLastFrame()) {
        if (_dayActor->currentFrame < _dayActor->totalFrames) {
            playOnce(*_dayActor);
        } else if (_fade.step(*this)) {
            if (alpha() == 0) return destroy();
            // Copied so that the number fades in step with the backing.
            _dayActor->setAlpha(alpha());
            ++y;
        }
    }
    ZelActor::update();
}
