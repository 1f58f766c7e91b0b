/*
 * Turns a player's record into a flat JSON list and back. One table, forEachSlot, names each saved
 * field with its fresh value and limits; toList walks it to write, fromList walks it to read, and
 * the constructor loads an empty list through it to get a new player. Because a value is known
 * only by its position, a slot added or moved anywhere but at the end shifts the meaning of those
 * after it in existing saves.
 */
#include "com/progress/ProgressRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

/// Both leave room in an `int` for all that play can add to such a value.
constexpr int MAX_COUNT = 1'000'000'000;
constexpr int MAX_TUNING = 1'000'000;

/// The saved values in their order: `slot(field, a new player's value, least, most)`. Saves rely on the
/// order.
template <class Record, class Slot>
void forEachSlot(Record& r, Slot slot) {
    const auto flag = [&](auto& field, bool fresh) { slot(field, fresh, false, true); };

    slot(r.curlvl, 0, 0, MAX_HERO_LEVEL);  // 1
    slot(r.curDay, 1, 1, DAY_COUNT);
    slot(r.completeDays, 0, 0, DAY_COUNT);
    slot(r.curexp, 0, 0, MAX_COUNT);
    slot(r.maxexp, 100, 1, MAX_COUNT);
    slot(r.maxhp, 100, 1, MAX_TUNING);
    slot(r.maxar, 100, 1, MAX_TUNING);
    slot(r.curar, 0, 0, MAX_TUNING);
    slot(r.expoints, 0, 0, MAX_COUNT);
    slot(r.coins, 0, 0, MAX_COUNT);
    slot(r.curQuests, 0, 0, QUEST_COUNT);
    slot(r.maxQuests, QUEST_COUNT, 1, MAX_TUNING);
    for (auto& done : r.quest) flag(done, false);         // 13
    for (auto& claimed : r.questb) flag(claimed, false);  // 28
    slot(r.zombiekills, 0, 0, MAX_COUNT);                 // 43
    slot(r.collectedCoins, 0, 0, MAX_COUNT);
    slot(r.collectedBoxes, 0, 0, MAX_COUNT);
    slot(r.grenadeThrows, 0, 0, MAX_COUNT);
    flag(r.boss21bol, false);
    flag(r.boss22bol, false);
    slot(r.collectedHats, 0, 0, HAT_COUNT);
    slot(r.collectedGuns, 1, 1, GUN_COUNT);
    slot(r.curGun, 1, 1, GUN_COUNT);  // 51
    // Up to 8, since the value is the hat's number + 1: hat 7 is stored as 8 and the bare head as
    // 1.
    slot(r.curHat, 1, 1, HAT_COUNT + 1);
    slot(r.herospeed, 5.0, 1.0, 100.0);
    slot(r.magneto, 100, 0, MAX_TUNING);
    slot(r.grenadeDmg, 100, 0, MAX_TUNING);
    slot(r.coinInc, 6, 0, 10'000);
    slot(r.healthInc, 30, 0, MAX_TUNING);
    slot(r.armorInc, 50, 0, MAX_TUNING);
    slot(r.grenadeInc, 1, 0, 10'000);
    for (auto& level : r.herostat) slot(level, 1, 1, MAX_UPGRADE_LEVEL);                    // 60
    for (auto& level : r.gunstate) slot(level, 1, 1, MAX_UPGRADE_LEVEL);                    // 66
    // Gun 1 has no slot, as it is always owned, so five values stand here, 72 to 76. The hats'
    // offers below likewise begin at 2.
    for (int gun = 2; gun <= GUN_COUNT; ++gun) flag(r.gunOpen[gun], false);                 // 72
    for (auto& owned : r.hatbuy) flag(owned, false);                                        // 77
    // Hats 4 and 7 are open from the start, yet the shop has no price for them: they come as gifts
    // for claimed quests.
    for (int hat = 2; hat <= HAT_COUNT; ++hat) flag(r.hatOpen[hat], hat == 4 || hat == 7);  // 84

    // Three slots for each gun, in the order power, cooldown, radius: gun 2 fills 93 to 95.
    const auto gun = [&](int number, int power, int speed, int radius) {
        slot(r.gunpower[number], power, 0, MAX_TUNING);
        slot(r.gunspeed[number], speed, 0, MAX_TUNING);
        slot(r.gunradius[number], radius, 0, MAX_TUNING);
    };
    gun(1, 10, 60, 250);  // 90
    gun(2, 20, 80, 270);
    gun(3, 25, 28, 300);
    gun(4, 20, 25, 300);
    gun(5, 60, 10, 330);
    gun(6, 100, 30, 330);

    flag(r.can3new, true);  // 108
    flag(r.can8new, true);
    flag(r.can11new, true);
}

/// The number that the whole text spells, blanks around it aside.
std::optional<double> numberIn(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    // Rejects text with no number at its start or with anything but blanks after it: "12 " gives
    // 12, "12x" gives nothing. The finite test below also turns away "inf", "nan" and numbers too
    // large for a double.
    const bool isWhole =
        end != start && std::string_view(end).find_first_not_of(" \t\n\r") == std::string_view::npos;
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Clears `isKept` when the stored value has to be replaced: it is no number, is outside the limits (a yes or
/// no is 0 or 1), or is a fraction where a whole number belongs.
template <class T>
T readSlot(const nlohmann::json& stored, T fresh, T least, T most, bool& isKept) {
    std::optional<double> number;
    if (stored.is_boolean()) number = stored.get<bool>();
    if (stored.is_number()) number = stored.get<double>();
    if (stored.is_string()) number = numberIn(stored.get<std::string>());
    if (!number) {
        // A stored null counts as a missing value, so it becomes the fresh one without clearing
        // `isKept`; an array, an object or unreadable text clears it.
        isKept = isKept && stored.is_null();
        return fresh;
    }
    const bool isWhole = std::is_floating_point_v<T> || *number == std::trunc(*number);
    isKept = isKept && isWhole && *number >= least && *number <= most;
    if constexpr (std::is_same_v<T, bool>) return *number != 0;
    // Clamps while the value is still a double, so that a huge number cannot overflow the cast. In
    // `curDay`, 99 becomes 15 and 7.9 becomes 7, and both clear `isKept`.
    return static_cast<T>(std::clamp<double>(*number, least, most));
}

}  // namespace

ProgressRecord::ProgressRecord() {
    // Neither flag has a slot, so fromList never sets them and they have to be set here.
    gunOpen[1] = hatOpen[1] = true;
    fromList(nlohmann::json::array());
}

nlohmann::json ProgressRecord::toList() const {
    // The leading null puts slot 1 at index 1, so that a slot's number is its index in the list.
    auto list = nlohmann::json::array({nullptr});
    forEachSlot(*this, [&](const auto& field, auto...) { list.push_back(field); });
    return list;
}

bool ProgressRecord::fromList(const nlohmann::json& list) {
    // Counts up before each slot and ends at 110, so the loop after the walk starts at index 111,
    // the first beyond the slots. A list that is too short leaves the remaining fields fresh and
    // still counts as kept.
    std::size_t number = 0;
    bool isKept = list.empty() || list[0].is_null();
    forEachSlot(*this, [&](auto& field, auto fresh, auto least, auto most) {
        ++number;
        field = number < list.size() ? readSlot(list[number], fresh, least, most, isKept) : fresh;
    });
    while (++number < list.size()) isKept = isKept && list[number].is_null();
    return isKept;
}
