/*
 * Opens RecordStore on real files in the data folder of a HeadlessPlatform, and judges it by what
 * is left on disk, how many lines reach standard error and which alert is open. The usual path is
 * to lay out a file, open a store, change its data, flush, and then read the file back with a
 * second store or byte by byte. What a store could not use in full is looked for beside the save
 * under numbered names. Limits and kills are tried in child processes, so that they cannot harm
 * the run itself, while the files remain for the parent to check.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <future>

#include "platform/Files.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives balanced brackets: a depth of 2 makes "[[]]", which as JSON is an array within an array.
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// How many lines the action writes to standard error.
std::ptrdiff_t complaintsOf(const std::function<void()>& action) {
    // GoogleTest allows one capture of standard error at a time, so the action must not start its
    // own or call this again. Newlines are counted: a message that spans two lines counts as two.
    testing::internal::CaptureStderr();
    action();
    return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

/// While it lives, this thread may do only what the modes of files allow, as a player's program, even when
/// the tests run as root.
class AsAPlayer {
public:
    AsAPlayer() { setOverride(false); }
    AsAPlayer(const AsAPlayer&) = delete;
    AsAPlayer& operator=(const AsAPlayer&) = delete;
    ~AsAPlayer() { setOverride(true); }

private:
    // Reads the thread's sets first and changes just the two bits in the effective one. The
    // permitted set stays whole, which is what lets the destructor raise them again. For a user
    // who was not permitted them, turning them on adds nothing.
    static void setOverride(bool isOn) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, sets);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            // Capabilities are spread over 32-bit words. CAP_DAC_OVERRIDE is number 1, so it has
            // word 0 and mask 2; CAP_DAC_READ_SEARCH is number 2, with the same word and mask 4.
            auto& set = sets[CAP_TO_INDEX(capability)];
            const std::uint32_t mask = CAP_TO_MASK(capability);
            set.effective = isOn ? set.effective | (set.permitted & mask) : set.effective & ~mask;
        }
        syscall(SYS_capset, &header, sets);
    }
};

/// While it lives, the folder can be listed and written but not searched, as a player may leave one.
class Unsearchable {
public:
    explicit Unsearchable(fs::path folder) : _folder(std::move(folder)) {
        // An empty path stands for no folder, so that a table of cases can pass one where modes do
        // not matter.
        if (!_folder.empty()) fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_write);
    }
    Unsearchable(const Unsearchable&) = delete;
    Unsearchable& operator=(const Unsearchable&) = delete;
    ~Unsearchable() {
        if (!_folder.empty()) fs::permissions(_folder, fs::perms::owner_all);
    }

private:
    fs::path _folder;
};

class RecordStoreTest : public testing::Test {
protected:
    void write(const std::string& bytes) const { std::ofstream(file) << bytes; }
    // For number 1 this is "save.json.damaged-1", in the same folder as the save.
    fs::path aside(int number) const { return file.string() + ".damaged-" + std::to_string(number); }

    HeadlessPlatform machine;
    // Must be declared after the machine, whose folder it is made from. Tests may point it
    // elsewhere before they open a store.
    fs::path file = machine.dataFolder() / "save.json";
};

TEST_F(RecordStoreTest, KeepsItsDataFromRunToRunUntilCleared) {
    file = machine.dataFolder() / "not/there/yet/save.json";
    // The text holds a huge number, a hundred brackets, a quote and a backslash, all inside a
    // string, where none of them may count as a number, as nesting or as the end of the text.
    const json saved = {{"list", {nullptr, 1, 2.5, true}}, {"text", "\"1e999" + nested(100) + "\\"}};
    RecordStore store(file);
    EXPECT_EQ(store.size(), 0);
    store.data = saved;
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.size(), fs::file_size(file));
    EXPECT_EQ(complaintsOf([&] { EXPECT_EQ(RecordStore(file).data, saved); }), 0);

    store.clear();
    EXPECT_EQ(store.size(), 0);
    // The folder that flush made has to remain, since is_empty throws for a path that does not
    // exist.
    EXPECT_TRUE(fs::is_empty(file.parent_path()));
}

TEST_F(RecordStoreTest, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
    // Some of these are sound JSON: "[1, 2]" is no object, and the last is an empty object padded
    // to just over 5 MiB. Strings with a zero byte are given their length, 10 + 1 + 10 = 21 for
    // the two objects, or they would end at the zero.
    const std::string damaged[] = {
        "",
        R"({"cookie": {"key__saves": [null, 1)",
        R"({"cut": "inside a text\)",
        "[1, 2]",
        std::string("\0\xff\xfe", 3),
        std::string("{\"day\": 7}\0{\"day\": 1}", 21),
        nested(200'000),
        "{\"a\":" + std::string(200'000, '['),
        "{" + std::string(5 << 20, ' ') + "}",
    };
    // Each round writes over the save of the round before, while the earlier copies stay, so the
    // ninth file has to end up under number 9.
    for (const std::string& bytes : damaged) {
        write(bytes);
        const auto openAndSave = [&] {
            RecordStore store(file);
            EXPECT_EQ(store.data, json::object());
            EXPECT_TRUE(store.flush());
        };
        EXPECT_EQ(complaintsOf(openAndSave), 1) << bytes.substr(0, 40);
    }
    int number = 0;
    // Compared within EXPECT_TRUE, as EXPECT_EQ would print megabytes on a mismatch. The number is
    // raised before use because the copies count from 1.
    for (const std::string& bytes : damaged) EXPECT_TRUE(readFile(aside(++number)) == bytes) << number;
}

TEST_F(RecordStoreTest, WhatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    const fs::path shut = machine.dataFolder() / "shut";
    // Each case puts something else at the path of the save. The pipe has no writer, so a plain
    // blocking open for reading would wait there without end.
    const struct {
        const char* name;
        std::function<void()> make;
        fs::path unsearchable;  // While the store tries the file.
    } unreadable[] = {
        {"folder", [&] { fs::create_directory(file); }, {}},
        {"pipe", [&] { mkfifo(file.c_str(), 0600); }, {}},
        {"failing device",
         [&] { fs::create_symlink("/proc/self/mem", file); },
         {}},  // Reads end in an I/O error.
        {"folder that cannot be searched", [&] { write("{}"); }, file.parent_path()},
        {"link into a folder that cannot be searched",
         [&] {
             fs::create_directory(shut);
             std::ofstream(shut / "save.json") << "{}";
             fs::create_symlink(shut / "save.json", file);
         },
         shut},
    };
    for (const auto& [name, make, unsearchable] : unreadable) {
        SCOPED_TRACE(name);
        fs::remove_all(file);
        make();
        // Asks about the entry itself without following a link, so that a link replaced by a plain
        // file would show.
        const auto before = fs::symlink_status(file).type();
        {
            // The mode is changed before the privileges are dropped, and the scope undoes both in
            // reverse. The checks on what is left come after it, when the folder can be searched
            // again.
            const Unsearchable folder(unsearchable);
            const AsAPlayer player;
            std::unique_ptr<RecordStore> store;
            EXPECT_EQ(complaintsOf([&] { store = std::make_unique<RecordStore>(file); }), 1);
            EXPECT_TRUE(store->data.empty());
            // The store still takes data in memory, but both the flush and the clear must leave
            // the path alone. The flush fails without a second complaint, as the opening has
            // already told the player.
            store->data["day"] = 2;
            EXPECT_EQ(complaintsOf([&] { EXPECT_FALSE(store->flush()); }), 0);
            store->clear();
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside(1))));
    }
    ASSERT_TRUE(machine.mobile().openAlert);
    EXPECT_THAT(machine.mobile().openAlert->message,
                testing::StartsWith("Cannot read " + file.string() + ":\n"));
}

TEST_F(RecordStoreTest, AValueBeyondTheLimitsDoesNotCostTheOthers) {
    const std::string bytes =
        "{\"list\": [7, 1e999, -" + std::string(400, '9') + ", " + nested(200'000) + ", 8]}";
    write(bytes);
    // The first opening complains once; the second gives the same values and says nothing.
    for (const int complaints : {1, 0}) {
        json list;
        EXPECT_EQ(complaintsOf([&] { list = RecordStore(file).data["list"]; }), complaints);
        // Index 3 is where the deep nesting was, and whatever stands in for it is dropped. The
        // numbers too large for a double come back as 1e308 and -1e308, and the 8 after them has
        // kept its place.
        list.erase(3);
        EXPECT_EQ(list, json({7, 1e308, -1e308, 8}));
    }
    EXPECT_TRUE(readFile(aside(1)) == bytes);
}

TEST_F(RecordStoreTest, ANumberThatIsNotKeptAsItIsWrittenIsCopiedFirst) {
    // The integer cases lie on either side of the 64-bit limits, 2^64 - 1 and -2^63. Of the tiny
    // ones, 2.5e-310 still fits a double as a subnormal and 0.0e-400 is zero anyway, but 1e-400
    // would turn into 0 and lose its value.
    const struct {
        const char* number;
        bool isCopied;
    } numbers[] = {
        {"18446744073709551615", false},
        {"-9223372036854775808", false},
        {"1.5e300", false},
        {"18446744073709551616", true},
        {"-9223372036854775809", true},
        {"123456789012345678901234567890", true},
        {"2.5e-310", false},
        {"0.0e-400", false},
        {"1e-400", true},
        {"-1.5e-999", true},
    };
    for (const auto& [number, isCopied] : numbers) {
        SCOPED_TRACE(number);
        // Without this, the copy of an earlier number would take name 1 and the next would land
        // under 2.
        fs::remove(aside(1));
        const std::string bytes = std::string(R"({"other": )") + number + "}";
        write(bytes);
        EXPECT_EQ(complaintsOf([&] { EXPECT_TRUE(RecordStore(file).flush()); }), isCopied);
        EXPECT_EQ(readFile(aside(1)) == bytes, isCopied);
    }
}

TEST_F(RecordStoreTest, AFileThatCannotBeSetAsideIsLeftAlone) {
    // With ".damaged-1" the name would have 250 + 10 = 260 bytes, over the 255 that Linux file
    // systems commonly allow, while the save itself still fits.
    file = machine.dataFolder() / std::string(250, 'n');  // Any longer, and the system refuses the name.
    write("precious");
    RecordStore store(file);
    store.data["day"] = 1;
    EXPECT_EQ(complaintsOf([&] { EXPECT_FALSE(store.flush()); }), 1);
    store.clear();
    EXPECT_EQ(readFile(file), "precious");
}

TEST_F(RecordStoreTest, AWriteThatIsRefusedHalfwayLeavesTheEarlierSave) {
    write(R"({"day": 3})");
    const auto saveOnFullDisk = [&] {
        // Files may grow to 1000 bytes, and the save needs over 5000. The signal has to be
        // ignored, because by default it ends the process; ignored, it leaves the write to fail
        // with an error.
        const rlimit limit{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        RecordStore store(file);
        store.data["more"] = std::string(5000, 'x');
        // Exit code 0 means that the save was refused. _exit leaves without running destructors or
        // the rest of the tests in the child.
        _exit(store.flush() ? 1 : 0);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "Cannot save to .*save.json: ");
    EXPECT_EQ(readFile(file), R"({"day": 3})");
    // The save is the one entry in the folder, so no half-written draft is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(machine.dataFolder()), {}), 1);
}

TEST_F(RecordStoreTest, ACopyThatCouldNotBeMadeAtTheStartIsMadeBeforeTheFirstSaveThatCanBe) {
    const std::string bytes = R"({"day": 7, "coins": 1e999})";
    write(bytes);
    const auto saveAsRoomComesBack = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Just the soft limit goes to 0. The hard one is kept, so that the child may raise the
        // soft one again later.
        const rlim_t room = std::exchange(limit.rlim_cur, 0);  // No file may grow, as on a full disk.
        setrlimit(RLIMIT_FSIZE, &limit);
        RecordStore store(file);
        store.data["day"] = 8;
        const bool isSavedWithoutRoom = store.flush();
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The first flush must fail, since neither copy nor save has room, and the second must
        // succeed in the same store. Its copy has to hold the original bytes, 1e999 included,
        // rather than the new save.
        _exit(!isSavedWithoutRoom && store.flush() ? 0 : 1);
    };
    EXPECT_EXIT(saveAsRoomComesBack(), testing::ExitedWithCode(0), "");  // Standard error cannot grow either.
    EXPECT_TRUE(readFile(aside(1)) == bytes);
    EXPECT_EQ(RecordStore(file).data["day"], 8);
}

TEST_F(RecordStoreTest, WhatLiesWhereTheDraftUsedToBeIsLeftAsItIs) {
    // The suffix is added to a temporary copy of the path, so the file member keeps its name.
    const fs::path oldDraft = fs::path(file) += ".tmp";
    const fs::path outside = machine.dataFolder() / "outside";
    const struct {
        const char* name;
        std::function<void()> make;
    } neighbours[] = {
        {"pipe", [&] { mkfifo(oldDraft.c_str(), 0600); }},
        {"link", [&] { fs::create_symlink(outside, oldDraft); }},
        {"folder", [&] { fs::create_directory(oldDraft); }},
    };
    for (const auto& [name, make] : neighbours) {
        SCOPED_TRACE(name);
        fs::remove_all(oldDraft);
        std::ofstream(outside) << "not ours";
        make();
        const auto kind = fs::symlink_status(oldDraft).type();
        RecordStore store(file);
        store.data["name"] = name;
        // A pipe held the first save for good.
        auto saving = std::async(std::launch::async, [&] { return store.flush(); });
        const bool isPrompt = saving.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // A writer that waits to open a pipe goes on once a reader has it open. This must come
        // before get(), which would otherwise wait for ever, and O_NONBLOCK keeps this open from
        // waiting in turn.
        const int reader = isPrompt ? -1 : open(oldDraft.c_str(), O_RDONLY | O_NONBLOCK);  // Lets it go.
        EXPECT_TRUE(saving.get());
        if (reader >= 0) close(reader);
        ASSERT_TRUE(isPrompt) << "the save waits for the pipe";
        EXPECT_EQ(RecordStore(file).data["name"], name);
        EXPECT_EQ(readFile(outside), "not ours");
        EXPECT_EQ(fs::symlink_status(oldDraft).type(), kind);
        // The three are the save, the neighbour and the file outside.
        EXPECT_EQ(std::distance(fs::directory_iterator(machine.dataFolder()), {}), 3);
    }
}

TEST_F(RecordStoreTest, ASaveThatIsALinkIsWrittenAtItsTargetInAFolderThatIsThere) {
    const fs::path target = machine.dataFolder() / "kept" / "real.json";
    fs::create_directories(target.parent_path());
    // A relative link counts from the folder that holds the link, not from the working directory.
    fs::create_symlink("kept/real.json", file);
    for (const int day : {1, 2}) {  // The first save makes the target, the second replaces it.
        RecordStore store(file);
        EXPECT_EQ(store.data["day"], day == 1 ? json() : json(1));
        store.data["day"] = day;
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(readFile(target), R"({"day":)" + std::to_string(day) + "}");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);

    fs::remove(file);
    // The folder "outside/a" does not exist. Missing folders are made for a plain path, but not
    // for the target of a link: the flush fails and creates nothing.
    fs::create_symlink("outside/a/real.json", file);
    RecordStore store(file);
    store.data["day"] = 3;
    EXPECT_EQ(complaintsOf([&] { EXPECT_FALSE(store.flush()); }), 1);
    EXPECT_FALSE(fs::exists(machine.dataFolder() / "outside"));
}

TEST_F(RecordStoreTest, AnEndlessFileIsReadNoFurtherThanItsLimit) {
    fs::create_symlink("/proc/self/pagemap", file);  // Claims to be empty, and goes on for gigabytes.
    testing::internal::CaptureStderr();
    RecordStore store(file);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("(it is too large)"));
    EXPECT_TRUE(store.data.empty());
    EXPECT_TRUE(store.flush());
    // The link itself was moved aside, not its contents copied, which leaves the path free for a
    // new plain file.
    EXPECT_TRUE(fs::is_symlink(aside(1)));
}

TEST_F(RecordStoreTest, DraftsOfEndedProgramsAreClearedAway) {
    // The child ends at once and is waited for, so its process number belongs to no running
    // program when the drafts are named after it.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const auto draftOf = [&](pid_t program) {
        return fs::path(file) += "." + std::to_string(program) + ".7.tmp";
    };
    const fs::path stale[] = {draftOf(ended), fs::path(file) += ".tmp"};
    // Process 1 is running, so its draft may still be in use. The other two merely resemble
    // drafts: one has a longer ending, the other an "x" where the process number belongs.
    const fs::path kept[] = {draftOf(1), file.string() + ".tmpl", file.string() + ".x.1.tmp"};
    for (const auto& name : stale) std::ofstream(name) << "half";
    for (const auto& name : kept) std::ofstream(name) << "whole";
    write(R"({"day": 4})");

    // Opening the store is enough to clear the drafts; nothing is flushed here.
    EXPECT_EQ(RecordStore(file).data["day"], 4);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
}

TEST_F(RecordStoreTest, SavingNeverWaitsForAnotherProgram) {
    RecordStore store(file);
    store.data["day"] = 5;
    // Another copy that holds the folder, as one did while it saved.
    const int folder = open(machine.dataFolder().c_str(), O_RDONLY | O_DIRECTORY);
    // A flock belongs to the open file description, so this one would block a second open of the
    // folder even within the same process, as another program's would.
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    auto saving = std::async(std::launch::async, [&] { return store.flush(); });
    const bool isPrompt = saving.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Frees the lock before get(), so that a save that did wait for it can end and the test fails
    // instead of hanging.
    close(folder);
    EXPECT_TRUE(saving.get());
    EXPECT_TRUE(isPrompt);
}

TEST_F(RecordStoreTest, FromTheFirstTimeThatTheLockFailsNothingIsWrittenAndThePlayerIsToldOnce) {
    std::optional<std::string> lockTrouble;
    // The callback gives the reason why the lock fails, or nothing while it holds. It reads the
    // variable by reference, so the test can change the answer between saves.
    RecordStore store(file, [&] { return lockTrouble; });
    store.data["day"] = 1;
    ASSERT_TRUE(store.flush());
    lockTrouble = "another program holds it";
    store.data["day"] = 2;
    EXPECT_EQ(complaintsOf([&] { EXPECT_FALSE(store.flush()); }), 1);
    // The lock is well again, yet the store goes on refusing, and now silently. Whoever held the
    // lock meanwhile may have written the file.
    lockTrouble.reset();
    EXPECT_EQ(complaintsOf([&] { EXPECT_FALSE(store.flush()); }), 0);
    store.clear();
    EXPECT_EQ(readFile(file), R"({"day":1})");
    ASSERT_TRUE(machine.mobile().openAlert);
    EXPECT_THAT(machine.mobile().openAlert->message,
                testing::StartsWith("Cannot lock " + machine.dataFolder().string() + ":\nanother program"));
}

TEST_F(RecordStoreTest, WhereTheLockFailsADamagedFileIsLeftAloneAndBothAreTold) {
    write("{\"day\": 3");
    testing::internal::CaptureStderr();
    // The lock already fails at the opening, so the damaged file may not be moved aside, and each
    // trouble has its own line.
    EXPECT_EQ(RecordStore(file, [] { return "No locks available"; }).data, json::object());
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::AllOf(testing::StartsWith("Cannot lock "),
                       testing::HasSubstr("\nCannot use " + file.string() + " (it is damaged); it is left")));
    ASSERT_TRUE(machine.mobile().openAlert);
    EXPECT_THAT(machine.mobile().openAlert->message, testing::HasSubstr("It is left as it is"));
    EXPECT_EQ(readFile(file), "{\"day\": 3");
    EXPECT_FALSE(fs::exists(aside(1)));
}

TEST_F(RecordStoreTest, ACopyIsKeptOnceBeforeTheFileIsWrittenOver) {
    write(R"({"day": "soon"})");
    RecordStore store(file);
    // The file is sound JSON, so the store finds no fault with it; the caller, who knows what kind
    // of value belongs there, asks for the copy.
    EXPECT_EQ(complaintsOf([&] { store.keepCopy("a value is of the wrong kind"); }), 1);
    store.data["day"] = 1;
    for (int save = 0; save < 2; ++save) ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(aside(1)), R"({"day": "soon"})");
    EXPECT_EQ(readFile(file), R"({"day":1})");
    EXPECT_FALSE(fs::exists(aside(2)));
}

TEST_F(RecordStoreTest, AKillWhileSavingAlwaysLeavesAWholeSave) {
    constexpr std::size_t SLOTS = 2000;
    for (int round = 1; round <= 60; ++round) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordStore store(file);
            store.data["slots"] = std::vector(SLOTS, round);
            // The first flush is complete before the pipe is closed, so from then on a whole save
            // of this round exists. The child then keeps flushing the same data until it is
            // killed.
            store.flush();
            close(saving[1]);
            while (store.flush()) {
            }
            _exit(1);
        }
        // The parent must close its own writing end, or the read below would not see the end of
        // the pipe when the child closes the other.
        close(saving[1]);
        char nothing = 0;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // The kill comes 97 microseconds later each round, up to 5820 in round 60, to strike at
        // different points of a save.
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // Each round saves its own number 2000 times, so a torn file or the save of an earlier
        // round would both show.
        ASSERT_TRUE(RecordStore(file).data["slots"] == json(std::vector(SLOTS, round))) << "round " << round;
    }
}

}  // namespace
}  // namespace platform
