/*
 * Pays for finished quests and hands out the bonus items that a number of claims earns.
 * claimReward raises `curQuests`, which takeGift then compares with the gift's threshold, so a
 * claim has to come before the gift it earns.
 */
#include "com/progress/Rewards.h"

#include "com/progress/Quests.h"

bool canClaim(const ProgressRecord& record, int quest) {
    return record.quest[quest] && !record.questb[quest];
}

bool canClaimAny(const ProgressRecord& record) {
    for (int quest = 1; quest <= QUEST_COUNT; ++quest) {
        if (canClaim(record, quest)) return true;
    }
    return false;
}

bool claimReward(ProgressRecord& record, int quest) {
    if (!canClaim(record, quest)) return false;
    record.questb[quest] = true;
    ++record.curQuests;
    record.coins += QUESTS[quest].reward;
    // The coins quest's own reward is left out of the count of collected coins: quest 1 adds 100
    // to both fields, quest 4 adds 500 to `coins` alone.
    if (quest != quests::COINS) record.collectedCoins += QUESTS[quest].reward;
    return true;
}

bool takeGift(ProgressRecord& record, const Gift& gift) {
    if (record.curQuests < gift.claims || !(record.*gift.due)) return false;
    // Cleared with the grant, so that each gift is given once.
    record.*gift.due = false;
    grant(record, gift.ware);
    return true;
}
