/*
 * Runs the built playtest and benchmark programs through the shell and checks their exit codes and
 * what they print. The fixture sends both output streams to files in the headless machine's data
 * folder and reads them back once the program has ended.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <sstream>

#include "platform/Files.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

/// How a program ended, and what it printed.
struct Outcome {
    // The exit code, or -1 if the program did not exit by itself, as after a signal.
    int status;
    std::string out, err;
};

class CommandLine : public testing::Test {
protected:
    Outcome run(const std::string& command) const {
        // The shell creates both files before the program starts, so a silent program leaves empty
        // files, not missing ones.
        const std::string redirected =
            command + " >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
        const int status = std::system(redirected.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::readFile(folder / "out").value(),
                platform::readFile(folder / "err").value()};
    }

    platform::HeadlessPlatform machine;
    // Taken from the machine, which must therefore be declared first.
    const std::filesystem::path folder = machine.dataFolder();
};

TEST_F(CommandLine, PlaytestShowsItsUsageWhenAskedAndOnAWrongCall) {
    const Outcome help = run(PLAYTEST " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, testing::StartsWith("usage: playtest "));
    EXPECT_EQ(help.err, "");

    for (const std::string wrong : {"", "walk", "--seed x campaign", "monkey -1", "--help campaign"}) {
        SCOPED_TRACE(wrong);
        const Outcome call = run(PLAYTEST " " + wrong);
        EXPECT_EQ(call.status, 2);
        EXPECT_EQ(call.out, "");
        EXPECT_EQ(call.err, help.out);
    }
}

TEST_F(CommandLine, TheBenchmarksHelpSaysWhatTheyAreAndGivesEachALine) {
    const Outcome help = run(BENCH " --help");
    ASSERT_EQ(help.status, 0);
    EXPECT_THAT(help.out, testing::StartsWith("usage: gravenfall-bench "));
    EXPECT_THAT(help.out, testing::HasSubstr("The benchmarks of Gravenfall"));
    EXPECT_THAT(help.out, testing::HasSubstr("--benchmark_filter")) << "the library's options";

    std::istringstream list(run(BENCH " --benchmark_list_tests").out);
    int count = 0;
    for (std::string name; std::getline(list, name); ++count) {
        name = "\n  " + name.substr(0, name.find('/'));
        const std::size_t line = help.out.find(name);
        // The line break and two spaces tie the name to the start of a line, and the character
        // after it must end it, so a longer name that begins alike does not count.
        const char after = line == std::string::npos ? '\0' : help.out[line + name.size()];
        EXPECT_TRUE(after == ' ' || after == '/') << name.substr(3) << " has no line of its own";
    }
    // An empty list would pass the loop unchecked.
    EXPECT_GE(count, 8);
}

}  // namespace
