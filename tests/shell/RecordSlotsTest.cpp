#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "com/progress/Hats.h"
#include "playtest/GameDriver.h"

namespace {

using nlohmann::json;

/// A saved field of a record, under its name in the record.
struct Field {
    std::string name;
    std::variant<int*, bool*, double*> value;

    json held() const {
        return std::visit([](const auto* field) { return json(*field); }, value);
    }
};

/// The fields of that record in the order of the save's slots, from the first. They are written out here,
/// so that the order is not taken from the code that reads and writes the save.
std::vector<Field> fieldsBySlot(ProgressRecord& r) {
    std::vector<Field> fields;
    const auto add = [&](std::string name, auto* field) { fields.push_back({std::move(name), field}); };
    const auto addEach = [&](const std::string& name, auto& numbered, int first = 1) {
        for (int number = first; number <= std::ssize(numbered.items); ++number)
            add(name + "[" + std::to_string(number) + "]", &numbered[number]);
    };

    add("curlvl", &r.curlvl);
    add("curDay", &r.curDay);
    add("completeDays", &r.completeDays);
    add("curexp", &r.curexp);
    add("maxexp", &r.maxexp);
    add("maxhp", &r.maxhp);
    add("maxar", &r.maxar);
    add("curar", &r.curar);
    add("expoints", &r.expoints);
    add("coins", &r.coins);
    add("curQuests", &r.curQuests);
    add("maxQuests", &r.maxQuests);
    addEach("quest", r.quest);
    addEach("questb", r.questb);
    add("zombiekills", &r.zombiekills);
    add("collectedCoins", &r.collectedCoins);
    add("collectedBoxes", &r.collectedBoxes);
    add("grenadeThrows", &r.grenadeThrows);
    add("boss21bol", &r.boss21bol);
    add("boss22bol", &r.boss22bol);
    add("collectedHats", &r.collectedHats);
    add("collectedGuns", &r.collectedGuns);
    add("curGun", &r.curGun);
    add("curHat", &r.curHat);
    add("herospeed", &r.herospeed);
    add("magneto", &r.magneto);
    add("grenadeDmg", &r.grenadeDmg);
    add("coinInc", &r.coinInc);
    add("healthInc", &r.healthInc);
    add("armorInc", &r.armorInc);
    add("grenadeInc", &r.grenadeInc);
    addEach("herostat", r.herostat);
    addEach("gunstate", r.gunstate);
    addEach("gunOpen", r.gunOpen, 2);
    addEach("hatbuy", r.hatbuy);
    addEach("hatOpen", r.hatOpen, 2);
    for (int gun = 1; gun <= GUN_COUNT; ++gun) {
        const std::string number = "[" + std::to_string(gun) + "]";
        add("gunpower" + number, &r.gunpower[gun]);
        add("gunspeed" + number, &r.gunspeed[gun]);
        add("gunradius" + number, &r.gunradius[gun]);
    }
    add("can3new", &r.can3new);
    add("can8new", &r.can8new);
    add("can11new", &r.can11new);
    return fields;
}

/// One of two values that any field of its type may hold; the fraction tells a real from a whole number.
template <class T>
T oneOfTwo(bool isSecond) {
    if constexpr (std::is_same_v<T, bool>) {
        return isSecond;
    } else if constexpr (std::is_same_v<T, int>) {
        return 2 + isSecond;
    } else {
        return 2.5 + isSecond;
    }
}

/// A save in which each slot holds that bit of its own number. Among the saves of all the bits, any two
/// slots of one type hold different values in one save at least, and slots of different types in all.
json saveOfBit(const std::vector<Field>& fields, int bit) {
    json list = {nullptr};
    for (std::size_t slot = 1; slot <= fields.size(); ++slot) {
        const bool isSet = (slot >> bit & 1) != 0;
        list.push_back(std::visit(
            [&](const auto* field) { return json(oneOfTwo<std::remove_cvref_t<decltype(*field)>>(isSet)); },
            fields[slot - 1].value));
    }
    return list;
}

TEST(RecordSlots, EachIsReadIntoItsOwnFieldAndWrittenFromIt) {
    ProgressRecord record;
    const std::vector<Field> fields = fieldsBySlot(record);
    ASSERT_EQ(fields.size(), 110);

    for (int bit = 0; std::size_t{1} << bit <= fields.size(); ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit));
        const json save = saveOfBit(fields, bit);
        EXPECT_TRUE(record.fromList(save)) << "no value needed replacing";
        for (std::size_t slot = 1; slot <= fields.size(); ++slot)
            EXPECT_EQ(fields[slot - 1].held(), save[slot])
                << "slot " << slot << ", " << fields[slot - 1].name;
        EXPECT_EQ(record.toList(), save);
    }
}

/// The least and the most that a saved number may be, for the fields whose names begin so.
struct Range {
    std::string field;
    double least, most;
};

constexpr double MAX_COUNT = 1'000'000'000;
constexpr double MAX_TUNING = 1'000'000;

const std::vector<Range> RANGES = {
    {"curlvl", 0, MAX_HERO_LEVEL},
    {"curDay", 1, DAY_COUNT},
    {"completeDays", 0, DAY_COUNT},
    {"curexp", 0, MAX_COUNT},
    {"maxexp", 1, MAX_COUNT},
    {"maxhp", 1, MAX_TUNING},
    {"maxar", 1, MAX_TUNING},
    {"curar", 0, MAX_TUNING},
    {"expoints", 0, MAX_COUNT},
    {"coins", 0, MAX_COUNT},
    {"curQuests", 0, QUEST_COUNT},
    {"maxQuests", 1, MAX_TUNING},
    {"zombiekills", 0, MAX_COUNT},
    {"collectedCoins", 0, MAX_COUNT},
    {"collectedBoxes", 0, MAX_COUNT},
    {"grenadeThrows", 0, MAX_COUNT},
    {"collectedHats", 0, HAT_COUNT},
    {"collectedGuns", 1, GUN_COUNT},
    {"curGun", 1, GUN_COUNT},
    {"curHat", 1, HAT_COUNT + 1},  // the gift hat of eight claimed quests
    {"herospeed", 1, 100},
    {"magneto", 0, MAX_TUNING},
    {"grenadeDmg", 0, MAX_TUNING},
    {"coinInc", 0, 10'000},
    {"healthInc", 0, MAX_TUNING},
    {"armorInc", 0, MAX_TUNING},
    {"grenadeInc", 0, 10'000},
    {"herostat[", 1, MAX_UPGRADE_LEVEL},
    {"gunstate[", 1, MAX_UPGRADE_LEVEL},
    {"gunpower[", 0, MAX_TUNING},
    {"gunspeed[", 0, MAX_TUNING},
    {"gunradius[", 0, MAX_TUNING},
};

/// The range of the field, or nothing for a flag.
std::optional<Range> rangeOf(const Field& field) {
    for (const Range& range : RANGES) {
        if (field.name == range.field || (range.field.ends_with('[') && field.name.starts_with(range.field)))
            return range;
    }
    return std::nullopt;
}

/// The number as the field's type holds it.
json asHeld(const Field& field, double number) {
    return std::visit(
        [&](const auto* held) { return json(static_cast<std::remove_cvref_t<decltype(*held)>>(number)); },
        field.value);
}

/// A save with each number at one end of its range, and each flag set or not to match.
json saveAtEnds(const std::vector<Field>& fields, bool isTop) {
    json list = {nullptr};
    for (const Field& field : fields) {
        const std::optional<Range> range = rangeOf(field);
        list.push_back(range ? asHeld(field, isTop ? range->most : range->least) : json(isTop));
    }
    return list;
}

TEST(RecordSlots, EachNumberKeepsBothEndsOfItsRangeAndIsBroughtBackFromBeyondThem) {
    ProgressRecord record;
    const std::vector<Field> fields = fieldsBySlot(record);
    for (const Field& field : fields) {
        EXPECT_EQ(rangeOf(field).has_value(), !std::holds_alternative<bool*>(field.value)) << field.name;
    }

    for (const bool isTop : {false, true}) {
        SCOPED_TRACE(isTop ? "the most" : "the least");
        const json ends = saveAtEnds(fields, isTop);
        EXPECT_TRUE(record.fromList(ends)) << "no value needed replacing";
        EXPECT_EQ(record.toList(), ends);

        for (std::size_t slot = 1; slot <= fields.size(); ++slot) {
            const std::optional<Range> range = rangeOf(fields[slot - 1]);
            if (!range) continue;
            json beyond = ends;
            beyond[slot] = asHeld(fields[slot - 1], isTop ? range->most + 1 : range->least - 1);
            EXPECT_FALSE(record.fromList(beyond)) << fields[slot - 1].name;
            EXPECT_EQ(record.toList(), ends) << fields[slot - 1].name;
        }
    }
}

TEST(RecordSlots, ASaveAtTheTopOfEveryRangeIsPlayedAsItIsAndNotCopied) {
    ProgressRecord top;
    ASSERT_TRUE(top.fromList(saveAtEnds(fieldsBySlot(top), true)));
    testing::internal::CaptureStderr();
    GameDriver game({.save = top});
    game.enterCamp();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game.record().toList(), top.toList());
    EXPECT_TRUE(isWearing(game.record(), HAT_COUNT));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.machine.dataFolder()))
        files.push_back(entry.path().filename());
    EXPECT_THAT(files, testing::ElementsAre("gravenfalllocal1.json")) << "no copy beside it";
}

}  // namespace
