/*
 * Runs the gift pop-up from update in three stages: the entrance until enter answers true, a hold
 * counted in _liveCount, and the fade that ends in destroy.
 */
#include "com/camp/NewItemManager.h"

#include "com/camp/clips.h"
#include "com/camp/entrances.h"
#include "com/progress/Rewards.h"

namespace {

constexpr int HOLD_FRAMES = 120;
constexpr Slide BOX{{365, 269}, {365, 249}};
constexpr Slide ITEM{{347, 218}, {347, 198}};

}  // namespace

NewItemManager::NewItemManager(int type) {
    _shadow = addUnseen(*this, {});
    _shadow->addAnimationFromCache("UpgShadowBack_mc");
    _label = spawn<ZelActor>("UpgNewItem_mc", 360, 61);
    _label->repeat = false;
    _label->play();
    _bonusBox = addUnseen(*this, BOX.start);
    _bonusItem = addUnseen(*this, ITEM.start);

    for (int gift = 1; gift <= GIFT_COUNT; ++gift) {
        if (GIFTS[gift].type != type) continue;
        // The art goes by the gift's number in the table, not by its type.
        _bonusBox->addAnimationFromCache(clipKey("UpgItemBox", gift));
        _bonusItem->addAnimationFromCache(clipKey("UpgItemBonus", gift));
    }
}

void NewItemManager::update() {
    if (_live) {
        _live = !enter();
    } else if (++_liveCount > HOLD_FRAMES) {
        fade();
    }
    ZelActor::update();
}

bool NewItemManager::enter() {
    // Each && holds a piece back until the one before it has arrived.
    return fadeIn(*_shadow) && slideIn(*_bonusBox, BOX) && slideIn(*_bonusItem, ITEM);
}

void NewItemManager::fade() {
    // All four pieces lose the same step each frame, so the label's alpha decides for them all.
    if (_label->alpha() <= 0) return destroy();
    for (const auto& piece : {_shadow, _label, _bonusBox, _bonusItem})
        piece->setAlpha(piece->alpha() - ENTRANCE_FADE_STEP);
}
