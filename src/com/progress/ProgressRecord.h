#pragma once

#include <nlohmann/json_fwd.hpp>

#include "com/progress/Numbered.h"

inline constexpr int DAY_COUNT = 15;
inline constexpr int QUEST_COUNT = 15;
inline constexpr int STAT_COUNT = 6;
inline constexpr int GUN_COUNT = 6;
inline constexpr int HAT_COUNT = 7;
inline constexpr int MAX_HERO_LEVEL = 25;
/// A stat or a gun starts at upgrade level 1 and can be raised to this one.
inline constexpr int MAX_UPGRADE_LEVEL = 7;
inline constexpr int UPGRADE_STEP_COUNT = MAX_UPGRADE_LEVEL - 1;
/// In the place of a price: the player starts with the thing, or wins it.
inline constexpr int NOT_FOR_SALE = 0;

/// All that a player has achieved. A new record is a new player's; the values that it starts with, and the
/// order and limits of the saved ones, stand in one table in ProgressRecord.cpp.
struct ProgressRecord {
    ProgressRecord();

    int curlvl;
    int curDay;  ///< The one to play next.
    int completeDays;
    int curexp;
    int maxexp;  ///< Experience that the next level takes.
    int maxhp;   ///< Before the hat's bonus.
    int maxar;   ///< Most armour while no hat is worn.
    int curar;   ///< Only saved and loaded.
    int expoints;
    int coins;

    int curQuests;  ///< Rewards claimed.
    int maxQuests;
    Numbered<bool, QUEST_COUNT> quest;   ///< Done.
    Numbered<bool, QUEST_COUNT> questb;  ///< Claimed.
    int zombiekills;
    int collectedCoins;
    int collectedBoxes;
    int grenadeThrows;
    bool boss21bol;  ///< The brute of day 10 has been killed.
    bool boss22bol;  ///< The gunner of day 10 has been killed.
    int collectedHats;
    int collectedGuns;

    int curGun;
    int curHat;  ///< 1 for none, else the hat's number + 1.
    double herospeed;
    int magneto;  ///< Pixels within which coins fly to the hero.
    int grenadeDmg;
    int coinInc;  ///< Worth of a small coin.
    int healthInc;
    int armorInc;
    int grenadeInc;

    Numbered<int, STAT_COUNT> herostat;  ///< Upgrade levels.
    Numbered<int, GUN_COUNT> gunstate;   ///< Upgrade levels.
    Numbered<bool, GUN_COUNT> gunOpen;   ///< Owned; gun 1 always is.
    Numbered<bool, HAT_COUNT> hatbuy;    ///< Owned.
    Numbered<bool, HAT_COUNT> hatOpen;   ///< Offered in the shop; hat 1 always is.
    Numbered<int, GUN_COUNT> gunpower;   ///< Damage of a shot.
    Numbered<int, GUN_COUNT> gunspeed;   ///< Frames of cooldown.
    Numbered<int, GUN_COUNT> gunradius;  ///< Pixels within which it aims.

    /// The bonus items for 3, 8 and 12 claimed quests are still due.
    bool can3new, can8new, can11new;

    /// A null, then the 110 saved values.
    nlohmann::json toList() const;
    /// A value that is missing, or is neither a number, a Boolean nor a text that spells a number, becomes a
    /// new player's, one outside its limits is brought inside them, and a fraction in a whole-number slot is
    /// cut to a whole one. False when a stored value had to be replaced so, or lies beyond the 110 slots:
    /// saving the record would lose it.
    bool fromList(const nlohmann::json& list);

    bool operator==(const ProgressRecord&) const = default;
};
