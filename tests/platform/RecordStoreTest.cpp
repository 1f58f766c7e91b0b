#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "platform/Files.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// How many lines the action writes to standard error.
std::ptrdiff_t complaintsOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

class RecordStoreTest : public testing::Test {
protected:
    void write(const std::string& bytes) const { std::ofstream(file) << bytes; }
    fs::path aside(int number) const { return file.string() + ".damaged-" + std::to_string(number); }

    HeadlessPlatform machine;
    fs::path file = machine.dataFolder() / "save.json";
};

TEST_F(RecordStoreTest, KeepsItsDataFromRunToRunUntilCleared) {
    file = machine.dataFolder() / "not/there/yet/save.json";
    const json saved = {{"list", {nullptr, 1, 2.5, true}}, {"text", "\"1e999" + nested(100) + "\\"}};
    RecordStore store(file);
    EXPECT_EQ(store.size(), 0);
    store.data = saved;
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.size(), fs::file_size(file));
    EXPECT_EQ(complaintsOf([&] { EXPECT_EQ(RecordStore(file).data, saved); }), 0);

    store.clear();
    EXPECT_EQ(store.size(), 0);
    EXPECT_TRUE(fs::is_empty(file.parent_path()));
}

TEST_F(RecordStoreTest, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const std::string damaged[] = {
        "",
        R"({"cookie": {"key__saves": [null, 1)",
        R"({"cut": "inside a text\)",
        "[1, 2]",
        std::string("\0\xff\xfe", 3),
        nested(200'000),
        "{\"a\":" + std::string(200'000, '['),
        "{" + std::string(5 << 20, ' ') + "}",
    };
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
    for (const std::string& bytes : damaged) EXPECT_TRUE(readFile(aside(++number)) == bytes) << number;
}

TEST_F(RecordStoreTest, WhatIsNoPlainFileIsSetAsideUnread) {
    fs::create_directory(file);
    EXPECT_TRUE(RecordStore(file).data.empty());
    mkfifo(file.c_str(), 0600);
    EXPECT_TRUE(RecordStore(file).data.empty());
    EXPECT_TRUE(fs::is_directory(aside(1)));
    EXPECT_TRUE(fs::is_fifo(aside(2)));
}

TEST_F(RecordStoreTest, AValueBeyondTheLimitsDoesNotCostTheOthers) {
    const std::string bytes =
        "{\"list\": [7, 1e999, -" + std::string(400, '9') + ", " + nested(200'000) + ", 8]}";
    write(bytes);
    for (const int complaints : {1, 0}) {
        json list;
        EXPECT_EQ(complaintsOf([&] { list = RecordStore(file).data["list"]; }), complaints);
        list.erase(3);
        EXPECT_EQ(list, json({7, 1e308, -1e308, 8}));
    }
    EXPECT_TRUE(readFile(aside(1)) == bytes);
}

TEST_F(RecordStoreTest, AFileThatCannotBeSetAsideIsLeftAlone) {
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
        const rlimit limit{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        RecordStore store(file);
        store.data["more"] = std::string(5000, 'x');
        _exit(store.flush() ? 1 : 0);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "Cannot save to .*save.json: ");
    EXPECT_EQ(readFile(file), R"({"day": 3})");
    EXPECT_EQ(std::distance(fs::directory_iterator(machine.dataFolder()), {}), 1);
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
            store.flush();
            close(saving[1]);
            while (store.flush()) {
            }
            _exit(1);
        }
        close(saving[1]);
        char nothing = 0;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        ASSERT_TRUE(RecordStore(file).data["slots"] == json(std::vector(SLOTS, round))) << "round " << round;
    }
}

}  // namespace
}  // namespace platform
