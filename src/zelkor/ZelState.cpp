/*
 * Passes a frame's update and drawing on to `defGroup`, unless that is missing or switched off.
 */
#include "zelkor/ZelState.h"

void ZelState::update() {
    // The copy keeps the group alive if its own update replaces `defGroup`.
    const auto group = defGroup;
    if (!group || !group->exists || !group->active) return;
    group->preUpdate();
    group->update();
    group->postUpdate();
}

void ZelState::draw(ZelCamera& camera) {
    if (isShown()) defGroup->draw(camera);
}

void ZelState::debugDraw(ZelCamera& camera) {
    if (isShown()) defGroup->debugDraw(camera);
}
