#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <variant>
#include <vector>

#include "com/progress/ProgressRecord.h"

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

}  // namespace
