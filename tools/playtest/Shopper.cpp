/*
 * Picks one click at a time from the player's record and changes nothing itself, so it is to be
 * asked again after each click. Rewards come first, then the two wish lists, then the strongest
 * gun and hat owned. Within a list the first open wish holds back those after it until it can be
 * paid for, but the lists do not hold back each other.
 */
#include "playtest/Shopper.h"

#include "com/progress/Hats.h"
#include "com/progress/Rewards.h"

namespace {

struct Wish {
    Ware ware;
    int level = MAX_UPGRADE_LEVEL;  ///< Up to which a stat or a gun is raised.
};

using enum Ware::Kind;
constexpr int HEALTH = 1, GRENADES = 2, SPEED = 3, SUPPLIES = 4, COIN_VALUE = 5, MAGNET = 6;
constexpr int PISTOLS = 1, SHOTGUN = 2, RIFLE = 3, SMGS = 4, MINIGUN = 5, LAUNCHER = 6;

// The order is the priority, and a ware may stand twice: speed goes to 3, coin value to 4 and
// health to 3 before any of them is raised to MAX_UPGRADE_LEVEL.
constexpr Wish STAT_WISHES[] = {
    {{STAT_STEP, SPEED}, 3},   {{STAT_STEP, COIN_VALUE}, 4}, {{STAT_STEP, HEALTH}, 3},
    {{STAT_STEP, COIN_VALUE}}, {{STAT_STEP, SPEED}},         {{STAT_STEP, HEALTH}},
    {{STAT_STEP, MAGNET}},     {{STAT_STEP, SUPPLIES}},      {{STAT_STEP, GRENADES}},
};

constexpr Wish COIN_WISHES[] = {
    {{GUN_STEP, PISTOLS}, 4},
    {{HAT, 1}},
    {{GUN, SHOTGUN}},
    {{GUN_STEP, SHOTGUN}, 3},
    {{GUN, RIFLE}},
    {{HAT, 2}},
    {{GUN_STEP, RIFLE}, 4},
    {{GUN, SMGS}},
    {{GUN, MINIGUN}},
    {{GUN_STEP, MINIGUN}, 3},
    {{HAT, 3}},
    {{HAT, 5}},
    {{HAT, 6}},
    {{GUN_STEP, MINIGUN}},
    {{GUN_STEP, LAUNCHER}},
};

/// The first wish that is on offer, once it can be paid for; the rest wait their turn.
std::optional<Ware> nextPurchase(const ProgressRecord& record, std::span<const Wish> wishes) {
    for (const auto& [ware, level] : wishes) {
        if (ware.kind == STAT_STEP && record.herostat[ware.number] >= level) continue;
        if (ware.kind == GUN_STEP && record.gunstate[ware.number] >= level) continue;
        // A ware without a price is passed over, which is how the list gets past hats and guns,
        // whose level is not checked. One with a price ends the search even if it is too dear, so
        // that later wishes do not eat up the savings.
        if (priceOf(record, ware)) return canBuy(record, ware) ? std::optional(ware) : std::nullopt;
    }
    return std::nullopt;
}

/// The number from 1 to `count` that is worth most; 0 when none is worth anything.
int best(int count, auto worth) {
    int chosen = 0;
    for (int number = 1; number <= count; ++number) {
        // Strictly greater, so a tie stays with the lower number.
        if (worth(number) > (chosen ? worth(chosen) : 0)) chosen = number;
    }
    return chosen;
}

int bestGun(const ProgressRecord& record) {
    constexpr Numbered<int, GUN_COUNT> SHOTS_ON_TARGET{{2, 2, 1, 2, 1, 1}};
    return best(GUN_COUNT, [&](int gun) {
        // The 1.0 keeps the division from dropping its fraction: 1 shot, power 2 and speed 1 give
        // 3 / 2 = 1.5.
        return record.gunOpen[gun] * SHOTS_ON_TARGET[gun] * (record.gunpower[gun] + 1.0) /
               (record.gunspeed[gun] + 1);
    });
}

int bestHat(const ProgressRecord& record) {
    return best(HAT_COUNT, [&](int hat) {
        const HatBonus& bonus = HAT_BONUSES[hat + 1];
        return record.hatbuy[hat] * (bonus.armour + bonus.health + 100 * bonus.speed);
    });
}

}  // namespace

std::optional<CampHand::Control> nextErrand(const ProgressRecord& record) {
    for (int quest = 1; quest <= QUEST_COUNT; ++quest) {
        if (canClaim(record, quest)) return CampHand::claimButton(quest);
    }
    if (const auto ware = nextPurchase(record, STAT_WISHES)) return CampHand::sellerOf(*ware);
    if (const auto ware = nextPurchase(record, COIN_WISHES)) return CampHand::sellerOf(*ware);
    if (const int gun = bestGun(record); gun != record.curGun) return CampHand::gunTile(gun);
    if (const int hat = bestHat(record); hat && !isWearing(record, hat)) return CampHand::hatTile(hat);
    return std::nullopt;
}
