/*
 * Checks how flag names turn into bits in a registry that the whole program shares. Making a flag,
 * removing a name from one or asking the registry for a name's flag gives a new name the next bit,
 * so the order of the statements in a test decides the numbers it expects. The fixture empties the
 * registry on both sides of a test, which lets the count start at bit 0.
 */
#include "physics/PhysicsTest.h"
#include "zelkor/plugins/box2d/ZelBox2DFlagManager.h"

namespace {

/// The registry outlasts a test, so each of these finds it empty and leaves it so.
class FlagTest : public PhysicsTest {
protected:
    FlagTest() { registry.reset(); }
    ~FlagTest() override { registry.reset(); }

    ZelBox2DFlagManager& registry = ZelBox2DFlagManager::getInstance();
};

TEST_F(FlagTest, NamesTakeTheBitsInTheOrderOfTheirFirstUse) {
    const ZelBox2DFlag hero("hero");
    ZelBox2DFlag solid{"enemy", "car"};
    EXPECT_EQ(solid.bits(), 6);
    EXPECT_EQ(solid.flagName(), "enemy");
    EXPECT_THAT(ZelBox2DFlag::wildcard().flagNames(), testing::ElementsAre("hero", "enemy", "car"));
    EXPECT_TRUE(registry.flagOverlap(solid, "car"));
    EXPECT_FALSE(registry.flagMatch(solid, "car"));
    // Asking for a match gives "unknown" no bit: the fourth one, 8, is still free for "new" below.
    EXPECT_FALSE(registry.flagMatch(ZelBox2DFlag(), "unknown"));
    EXPECT_FALSE(registry.flagsOverlap(hero, solid));
    EXPECT_FALSE(registry.flagsOverlap(hero, std::nullopt));

    solid.remove("enemy");
    // Removing a name that is not yet registered registers it.
    solid.remove("new");
    EXPECT_TRUE(registry.flagsMatch(solid, ZelBox2DFlag(std::vector<std::string>{"car"})));
    EXPECT_EQ(registry.getFlagName(8), "new");
}

TEST_F(FlagTest, TheRegistryWarnsOfEachNameThatTheEngineCannotFilterByAndFillsUp) {
    const auto warning = [](unsigned name) {
        return "Warning: In ZelBox2DFlagManager the flag \"" + std::to_string(name) +
               "\" is beyond the 16 that the engine filters by, so its bodies collide with nothing.";
    };
    for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(registry.getFlag(std::to_string(i)), 1U << i);
    EXPECT_THAT(log(), testing::Not(testing::HasSubstr("Warning")));

    // Names 32 to 63 are registered but yield 0, as the result has no bit for them. The condition
    // also keeps the shift below 32, from where on it would be undefined.
    for (unsigned i = 16; i < 64; ++i) EXPECT_EQ(registry.getFlag(std::to_string(i)), i < 32 ? 1U << i : 0);
    EXPECT_EQ(ZelBox2DFlag("31").flagName(), "31");
    const std::string warnings = log();
    for (const unsigned name : {16U, 31U, 32U, 63U}) {
        EXPECT_THAT(warnings, testing::HasSubstr(warning(name)));
        // The first and the last find agree only if the warning came once, although "31" was used
        // again above.
        EXPECT_EQ(warnings.find(warning(name)), warnings.rfind(warning(name)));
    }
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr(warning(15))));
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("only 64")));

    EXPECT_EQ(registry.getFlag("one more"), 0U);
    EXPECT_EQ(registry.numFlags(), 64U);
    EXPECT_THAT(log(),
                testing::HasSubstr("Warning: In ZelBox2DFlagManager only 64 unique flags can be created."));
}

TEST_F(FlagTest, NeitherTheRegistryNorABitNorANameCanBeMadeTwice) {
    registry.registerFlag(3, "taken");
    // Counting goes on after the highest bit taken, so this is 1 << 4 although bits 0 to 2 are
    // free.
    EXPECT_EQ(registry.getFlag("next"), 16U);
    EXPECT_THROW(registry.registerFlag(3, "other"), std::invalid_argument);
    // Bit 0 is still free, so it is the name that is refused.
    EXPECT_THROW(registry.registerFlag(0, "taken"), std::invalid_argument);
    EXPECT_THROW(ZelBox2DFlagManager(), std::logic_error);
    EXPECT_EQ(&ZelBox2DFlagManager::getInstance(), &registry);
}

}  // namespace
