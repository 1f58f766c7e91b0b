/*
 * Checks how the saved game is written, read and mended, and what the player is told when that
 * fails. Most tests put a file into a folder of their own, start a GameDriver on it and enter the
 * camp, which writes the save; then they compare the record in memory, the stored list, the copy
 * set aside, the alert and the error output. Failures are real ones, made with a full file system,
 * a file or folder in the way and a link whose reads fail. The last two tests check the cookie
 * store and the numbered arrays by themselves.
 */
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <fstream>

#include "platform/Files.h"
#include "playtest/GameDriver.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Mounts a file system of 64 KiB at the folder, which this test program alone sees. False without the right
/// to mount.
bool mountSmallDisk(const fs::path& folder) {
    // Tried once, and the answer is kept. The process must leave the shared mount table before "/"
    // is made private, or the change would touch the whole system; without the private mark, later
    // mounts could spread beyond this program.
    static const bool isOwnView =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return isOwnView && mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

/// Takes up the room that is left in the folder's file system.
void fillDisk(const fs::path& folder) {
    std::ofstream filler(folder / "filler");
    const std::string block(4096, '.');
    // The flush makes a full disk show at once; without it the stream could hold the block in its
    // buffer and go on. The first block that fails ends the loop.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

class Save : public testing::Test {
protected:
    // The folder's path is already set here, since members are initialised before the
    // constructor's body, wherever they are declared.
    Save() { fs::create_directories(folder); }
    ~Save() override { fs::remove_all(folder); }

    // The list goes in as raw text and is not checked, so a test can pass one that is cut short or
    // holds numbers JSON values cannot carry.
    static std::string saveOf(const std::string& list) {
        return R"({"cookie": {"key__saves": )" + list + "}}";
    }
    // Needs the file to exist and to hold valid JSON.
    json storedList() const { return json::parse(*platform::readFile(file))["cookie"]["key__saves"]; }

    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    const fs::path folder = fs::path(testing::TempDir()) / ("gravenfall-save-" + std::to_string(getpid()));
    const fs::path file = folder / "gravenfalllocal1.json";
};

TEST_F(Save, ANewPlayersIsWrittenInItsFixedOrder) {
    GameDriver game({.saveFolder = folder});
    // Starting the game writes nothing; only the camp does.
    EXPECT_FALSE(fs::exists(file));
    game.enterCamp();

    std::string expected = "[null, 0,1,0,0,100,100,100,0,0,0,0,15,";
    const auto falses = [&](int count) {
        while (count-- > 0) expected += "false,";
    };
    falses(30);
    expected += "0,0,0,0,false,false,0,1,1,1,5,100,100,6,30,50,1, 1,1,1,1,1,1, 1,1,1,1,1,1,";
    falses(14);
    expected +=
        "true,false,false,true, 10,60,250,20,80,270,25,28,300,20,25,300,60,10,330,100,30,330, "
        "true,true,true]";
    EXPECT_EQ(storedList(), json::parse(expected));
    // The pieces hold 12 + 30 + 17 + 12 + 14 + 4 + 18 + 3 = 110 slots. The null at index 0 makes
    // the list 111 long and lets a slot's number serve as its index.
    EXPECT_EQ(storedList().size(), 111);
}

TEST_F(Save, EverySlotComesBackOnItsOwn) {
    const json fresh = ProgressRecord().toList();
    for (std::size_t slot = 1; slot < fresh.size(); ++slot) {
        json list = fresh;
        if (fresh[slot].is_boolean()) {
            list[slot] = !fresh[slot].get<bool>();
        } else {
            // Only a real field can keep the half, while a whole one goes up by 1. The sum is a
            // real in either case, but JSON values compare by number, so 1.0 equals the 1 that is
            // written back.
            list[slot] = fresh[slot].get<double>() + (fresh[slot].is_number_float() ? 0.5 : 1);
        }
        // A new record for each slot, so that no earlier change can hide a slot that is not read.
        ProgressRecord record;
        record.fromList(list);
        EXPECT_EQ(record.toList(), list) << "slot " << slot;
    }
}

TEST_F(Save, ABadOneReachesTheCampWithAllThatWasReadable) {
    // A reader that calls itself for each bracket could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    json longer = ProgressRecord().toList();
    longer[1] = 3;
    longer.push_back("more");
    json yes = ProgressRecord().toList();
    yes[13] = 777;
    std::string tooSmallForYes = saveOf(yes.dump());
    // A double cannot hold 1e-400, which would turn into 0, so it is put into the finished text.
    // 777 merely marks the place, as a new player's list does not contain it.
    tooSmallForYes.replace(tooSmallForYes.find("777"), 3, "1e-400");
    const struct {
        const char* name;
        std::string text;
        // Also the number of lines expected on the error output: one if set aside, otherwise none.
        bool isSetAside;
        // What cannot be read keeps a new player's value. Numbers out of range go to the nearest
        // end: day 16 becomes 15, and 4294967297 becomes 1,000,000,000, where cutting it to 32
        // bits would give 1. A flag is true for any readable number but 0, so 0.5 must not be cut
        // to a whole number first.
        std::map<int, json> slots;  ///< Those that differ from a new player's.
    } cases[] = {
        {"empty file", "", true, {}},
        {"cut short", saveOf("[null, 3, 4, 3]").substr(0, 35), true, {}},
        {"no object", "[1, 2]", true, {}},
        {"another program's", R"({"cookie": 7})", true, {}},
        {"no list", saveOf(R"("rich")"), true, {}},
        {"short list", saveOf("[null, 3, 4]"), false, {{1, 3}, {2, 4}}},
        {"numbers as text",
         saveOf(R"([null, "9", " 4", "1", "7", "60", "100", "100", "0", "0", "500", "0", "15", "1"])"),
         false,
         {{1, 9}, {2, 4}, {3, 1}, {4, 7}, {5, 60}, {10, 500}, {13, true}}},
        {"wrong types",
         saveOf(R"([5, "9", null, true, 7.9, [1], {}, 60, 0, 0, 250, 0, 15, 2, "lots"])"),
         true,
         {{1, 9}, {3, 1}, {4, 7}, {7, 60}, {10, 250}, {13, true}}},
        {"fractions of whole numbers",
         saveOf(R"([null, 1.5, "2.5", 0, 7.9])"),
         true,
         {{1, 1}, {2, 2}, {4, 7}}},
        {"two lists", R"({"cookie": {"key__saves": [null, 9], "key__saves": [null, 3]}})", true, {{1, 3}}},
        {"beyond the record", saveOf(longer.dump()), true, {{1, 3}}},
        {"out of range",
         saveOf("[null, -1, 16, 99, -5, 0, 150, 100, 0, 4294967297, 1e300]"),
         true,
         {{2, 15}, {3, 15}, {5, 1}, {6, 150}, {9, 1'000'000'000}, {10, 1'000'000'000}}},
        {"deeply nested", saveOf("[null, 3, " + deep + ", 2]"), true, {{1, 3}, {3, 2}}},
        {"yes or no as other numbers",
         saveOf(R"([null, 0, 1, 0, 0, 100, 100, 100, 0, 0, 0, 0, 15, 2, -1, "12", 0.5])"),
         true,
         {{13, true}, {14, true}, {15, true}, {16, true}}},
        {"yes as a number too close to 0 to be read", tooSmallForYes, true, {}},
        {"a number too long for a whole one beside the save",
         R"({"cookie": {"key__saves": [null, 3], "key_other": 123456789012345678901234567890}})",
         true,
         {{1, 3}}},
    };
    for (const auto& [name, text, isSetAside, slots] : cases) {
        SCOPED_TRACE(name);
        // Adding with += extends the file name itself, where / would start a new path component.
        const fs::path aside = fs::path(file) += ".damaged-1";
        fs::remove(aside);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the game reads it.
        std::ofstream(file) << text;

        testing::internal::CaptureStderr();
        GameDriver game({.saveFolder = folder});
        game.enterCamp();
        game.run(30);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), isSetAside);

        json expected = ProgressRecord().toList();
        for (const auto& [slot, value] : slots) expected[slot] = value;
        EXPECT_EQ(game.record().toList(), expected);
        EXPECT_EQ(storedList(), expected);
        // The copy must match the damaged text byte for byte, and there must be no copy if the
        // save was usable.
        EXPECT_TRUE(platform::readFile(aside) == (isSetAside ? std::optional(text) : std::nullopt));
    }
}

TEST_F(Save, OnAFullDiskOneThatNeedsMendingStaysUntilItsReplacementIsWritten) {
    if (!mountSmallDisk(folder)) GTEST_SKIP() << "mounting a file system takes root";
    json list = ProgressRecord().toList();
    list[1] = 999;
    list[10] = 4321;
    const std::string outOfRange = saveOf(list.dump());
    std::string beyondReals = outOfRange;
    // Beyond the largest double, so again it is written as text. The first 999 is the one in slot
    // 1.
    beyondReals.replace(beyondReals.find("999"), 3, "1e999");
    for (const std::string& text : {outOfRange, beyondReals}) {
        SCOPED_TRACE(text.substr(0, 40));
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
        std::ofstream(file) << text;
        // The save must be in place first, as no room is left for it afterwards.
        fillDisk(folder);
        testing::internal::CaptureStderr();
        // The first two starts find no room: the game plays with the mended values while the file
        // stays as it was. The third has room again, sets the old text aside and writes the new
        // save.
        for (int start = 1; start <= 3; ++start) {
            if (start == 3) fs::remove(folder / "filler");
            GameDriver game({.saveFolder = folder});
            game.enterCamp();
            EXPECT_EQ(game.record().coins, 4321) << "start " << start;
            EXPECT_EQ(game.record().curlvl, MAX_HERO_LEVEL);
            EXPECT_TRUE(start == 3 || platform::readFile(file) == text);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save to "));
        EXPECT_TRUE(platform::readFile(fs::path(file) += ".damaged-1") == text);
        EXPECT_EQ(storedList()[10], 4321);
    }
    // A mount point cannot be removed, so it must be detached before the destructor clears the
    // folder.
    umount2(folder.c_str(), MNT_DETACH);
}

TEST_F(Save, TheWildestValuesStillPlay) {
    for (const double wild : {-1e18, 1e18}) {
        // One value fills the whole list, index 0 included. Both lie far outside the range of an
        // int, so they must be limited before they are converted.
        std::ofstream(file) << saveOf(json(std::vector(111, wild)).dump());
        GameDriver game({.saveFolder = folder});
        game.enterCamp();
        EXPECT_EQ(game.record().curGun, wild < 0 ? 1 : 6);
        game.enterBattle();
        game.machine.movePointer(700, 400);
        game.run(400);
    }
}

TEST_F(Save, PlayGoesOnWhenTheDeviceRefusesItAndThePlayerIsToldOnce) {
    // A plain file stands where a folder is needed, which stops even root; permissions would not.
    std::ofstream(folder / "a-file") << "in the way";
    GameDriver game({.saveFolder = folder / "a-file" / "saves"});
    auto& device = game.machine.mobile();
    testing::internal::CaptureStderr();
    game.enterCamp();
    ASSERT_TRUE(device.openAlert);
    EXPECT_THAT(device.openAlert->message, testing::StartsWith("Cannot save to "));
    // With this alert answered, one that is open at the end can only be a new one.
    device.answerAlert("0");

    game.record().coins = 77;
    game.click("UpgMenu_btn");
    game.runUntil([&] { return game.screen() == "menu"; });
    // Entering the camp again makes another attempt to save, which fails too but must not open a
    // second alert.
    game.enterCamp();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Cannot save to "));
    EXPECT_EQ(game.record().coins, 77);
    EXPECT_FALSE(device.openAlert);
}

TEST_F(Save, ThePlayerIsToldWhereADamagedOneIsSetAsideAndOfALaterSaveThatFails) {
    // The helper closes the braces, but the list itself stays open, so the text is not valid JSON.
    std::ofstream(file) << saveOf("[null, 3, 4");
    testing::internal::CaptureStderr();
    GameDriver game({.saveFolder = folder});
    auto& device = game.machine.mobile();
    ASSERT_TRUE(device.openAlert);
    EXPECT_THAT(device.openAlert->message,
                testing::AllOf(testing::StartsWith("Cannot use " + file.string() + "\n(it is damaged)"),
                               testing::HasSubstr("gravenfalllocal1.json.damaged-1"),
                               testing::HasSubstr("a new game begins")));
    EXPECT_EQ(device.openAlert->buttons.size(), 1);
    device.answerAlert("0");

    // The damaged save has been moved away, so its name is free for a folder, and the next save
    // cannot take that place.
    fs::create_directories(file / "in the way");
    game.enterCamp();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.record().curDay, 1);
    EXPECT_EQ(game.record().coins, 0);
    // Having told of the damaged save must not use up the warning about one that cannot be
    // written.
    ASSERT_TRUE(device.openAlert);
    EXPECT_THAT(device.openAlert->message, testing::StartsWith("Cannot save to "));
}

TEST_F(Save, OneThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    fs::create_symlink("/proc/self/mem", file);  // Its reads end in an I/O error.
    testing::internal::CaptureStderr();
    GameDriver game({.saveFolder = folder});
    game.enterCamp();
    game.run(30);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Cannot read "));
    EXPECT_EQ(game.record().toList(), ProgressRecord().toList());
    EXPECT_TRUE(fs::is_symlink(file));
    // The link is the only entry, so no copy and no half-written file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    ASSERT_TRUE(game.machine.mobile().openAlert);
    EXPECT_THAT(game.machine.mobile().openAlert->message, testing::StartsWith("Cannot read "));
}

TEST_F(Save, ACookieKeepsItsEntriesBetweenRuns) {
    platform::HeadlessPlatform machine(1, folder);
    Cookie cookie;
    cookie.remove("absent");
    // Removing an absent key must not bring the cookie into being.
    EXPECT_FALSE(cookie.isExist());
    cookie.put("kept", 5.5);
    cookie.put("dropped", true);
    cookie.remove("dropped");

    // Finds what the unnamed cookie stored, so this is the name used by default.
    Cookie reopened("tempCookie");
    EXPECT_EQ(reopened.get("kept"), 5.5);
    EXPECT_FALSE(reopened.isKeyExist("dropped"));
    reopened.clear();
    EXPECT_FALSE(Cookie().isExist());
}

TEST(Numbered, ANumberOutsideItsRangeStopsTheCheckedBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "only a build with assertions checks the numbers";
#else
    Numbered<int, GUN_COUNT> power{};
    // Volatile keeps the compiler from knowing the index, so the check has to happen at run time.
    volatile int number = 0;
    // The statement runs in a child process, so the test itself goes on after the abort.
    EXPECT_DEATH(power[number], "a Numbered element counts from 1 to its COUNT");
    number = GUN_COUNT + 1;
    EXPECT_DEATH(std::as_const(power)[number], "a Numbered element counts from 1 to its COUNT");
    power[GUN_COUNT] = 1;
    // Numbers count from 1 and items from 0, so the highest number is the last item.
    EXPECT_EQ(power.items.back(), 1);
#endif
}

}  // namespace
