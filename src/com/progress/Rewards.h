#pragma once

#include "com/progress/Shop.h"

/// A bonus item, which coins cannot buy.
struct Gift {
    int claims;                 ///< Rewards to be claimed for it.
    bool ProgressRecord::*due;  ///< Set until it has been given.
    Ware ware;
    int type;  ///< By which its pop-up knows it.
};

inline constexpr int GIFT_COUNT = 3;
inline constexpr Numbered<Gift, GIFT_COUNT> GIFTS{{{
    {3, &ProgressRecord::can3new, {Ware::HAT, 4}, 3},
    {8, &ProgressRecord::can8new, {Ware::HAT, 7}, 8},
    {12, &ProgressRecord::can11new, {Ware::GUN, 6}, 11},
}}};

/// Whether the quest is done and its reward waits.
bool canClaim(const ProgressRecord& record, int quest);
bool canClaimAny(const ProgressRecord& record);
/// Pays the quest's reward and counts the claim, if `canClaim`; answers whether it did.
bool claimReward(ProgressRecord& record, int quest);
/// Grants it if enough rewards are claimed and it is still due; answers whether it did.
bool takeGift(ProgressRecord& record, const Gift& gift);
