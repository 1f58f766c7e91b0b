/*
 * Carries out the camp's requests: each one clicks, changes the record and then dispatches
 * _eventChange, on which the views read the record again. Purchases and claims can be refused, and
 * then the views are not refreshed.
 */
#include "com/camp/Quartermaster.h"

#include "com/camp/NewItemManager.h"
#include "com/progress/Hats.h"
#include "com/progress/Rewards.h"
#include "com/shell/QuestManager.h"
#include "com/shell/Screen.h"
#include "lib/sounds.h"

bool Quartermaster::sell(Ware ware) {
    sounds::PlaySnd("click");
    if (!buy(_record, ware)) {
        (purseFor(ware) == &ProgressRecord::coins ? eventShortOfCoins : eventShortOfPoints).dispatch();
        return false;
    }
    sounds::PlaySnd("cash");
    checkCollection(ware);
    _eventChange.dispatch();
    return true;
}

void Quartermaster::selectGun(int gun) {
    sounds::PlaySnd("click");
    _record.curGun = gun;
    _eventChange.dispatch();
}

void Quartermaster::selectHat(int hat) {
    sounds::PlaySnd("click");
    wear(_record, hat);
    _eventChange.dispatch();
}

bool Quartermaster::claim(int quest) {
    sounds::PlaySnd("click");
    if (!claimReward(_record, quest)) return false;

    sounds::PlaySnd("cash");
    // Gifts enter the record before _eventChange goes out, so one refresh shows the reward and the
    // gifts together.
    updateProgress();
    // The answer is not needed, because the claim itself is quest news.
    QuestManager::raise(quests::COINS);
    eventQuestNews.dispatch();
    _eventChange.dispatch();
    return true;
}

void Quartermaster::checkCollection(Ware newest) {
    // Upgrades and stat steps add nothing to a collection.
    if (newest.kind != Ware::GUN && newest.kind != Ware::HAT) return;
    if (QuestManager::raise(newest.kind == Ware::GUN ? quests::GUNS : quests::HATS))
        eventQuestNews.dispatch();
}

void Quartermaster::updateProgress() {
    for (const Gift& gift : GIFTS) {
        if (!takeGift(_record, gift)) continue;
        screenOverlays().spawn<NewItemManager>(gift.type);
        sounds::PlaySnd("chest");
        // A gun or hat that was given counts toward its collection like a bought one.
        checkCollection(gift.ware);
    }
}
