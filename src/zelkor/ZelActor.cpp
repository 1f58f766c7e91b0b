/*
 * Joins a clickable entity to an animation timeline. Each update polls the pointer on the cameras
 * in use, then updates the animation, then the entity.
 */
#include "zelkor/ZelActor.h"

ZelActor::ZelActor()
    : ZelClickable(typeOf<ZelActor>(), defOverCursorAnim, defDownCursorAnim),
      eventComplete{typeOf<ZelActor>()} {}

ZelActor::ZelActor(std::string_view cacheKey, double atX, double atY) : ZelActor() {
    addAnimationFromCache(cacheKey);
    ZelEntity::reset(atX, atY);
}

void ZelActor::destroy() {
    dropAnimations();
    eventComplete.destroy();
    ZelClickable::destroy();
}

void ZelActor::update() {
    camerasInUse().forEach([this](const ZelCamera& camera) { pollPointer(camera); });
    updateAnimation();
    ZelEntity::update();
}

void ZelActor::resetHelpers() {
    ZelTimeline::resetHelpers();
    // switchAnimation has already shown the new first frame when it calls this, so the bounds are
    // updated after it.
    updateBounds();
}

void ZelActor::animComplete() {
    ZelTimeline::animComplete();
    eventComplete.dispatch(this);
}

std::string ZelActor::missingAnimationMessage(const std::string& key) const {
    return "ZelActor: Missing animation '" + key + "'.";
}
