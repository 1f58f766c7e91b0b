/*
 * Drives the debug console through typed keys and ZelG calls and reads back its text fields and
 * line colours. One group of tests covers logging, commands, input editing, history and scrolling;
 * another covers the -gc report on tracked objects. Input and answers show up as the simulated
 * machine runs, so the helpers run frames before they read the screen, and many checks depend on
 * what earlier lines in the same test have logged.
 */
#include "debug/OverlayTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr platform::Argb WHITE = 0xFFFFFF, ERROR = 0xD65558, DATA = 0x7EA460, RESULT = 0xF1E590,
                         ECHO = 0x80C4FC;
constexpr int PAGE_UP = 33, PAGE_DOWN = 34, UP = 38, DOWN = 40;
const std::string RULE(55, '-');

class ConsoleTest : public OverlayTest {
protected:
    static platform::TextField& logField() { return *fieldsOf(console())[1]; }
    static platform::TextField& numberField() { return *fieldsOf(console())[2]; }
    void press(int keyCode) { machine.keyDown({.keyCode = keyCode}); }

    std::string shownInput(int frames = 1) {
        machine.runFrames(frames);
        // The input is the last text of the console; the log and its numbers come before it.
        return textsOf(console()).back();
    }

    std::string inputAfter(int keyCode) {
        press(keyCode);
        const std::string shown = shownInput();
        // Takes off the leading "> " and the cursor if it is showing: "> A_" gives "A". Text that
        // itself ends in an underscore would lose it, so tests must not type one here.
        return shown.substr(2, shown.size() - 2 - shown.ends_with('_'));
    }
};

TEST_F(ConsoleTest, AKindColoursOneLineAndABlockAllPlainOnes) {
    ZelG::log({});
    ZelG::log(2.5, "error");
    console().beginLog("data");
    ZelG::log("plain");
    ZelG::log("own", 0xFF0000);
    ZelG::log("plain");
    ZelG::log("unknown", "loud");
    console().endLog();
    ZelG::log("no colour", -256);
    ZelG::log(true, "result");
    ZelG::log("plain");

    // Within the block only lines without a kind take its colour. An explicit colour wins, while
    // an unknown kind gives white even there, as does the negative number after the block.
    EXPECT_THAT(lastColors(9), ElementsAre(WHITE, ERROR, DATA, 0xFF0000, DATA, WHITE, WHITE, RESULT, WHITE));
    EXPECT_THAT(console().text(),
                StartsWith(": Type \"-help\" to view list of defaults commands.\n: null\n: 2.5\n"));
}

TEST_F(ConsoleTest, DefaultCommandsAnswerAndCannotBeReplaced) {
    // The built-in command has to win; the handler fails the test if it is ever called.
    ZelG::registerCommand("-help", [] { ADD_FAILURE(); });
    const Lines help = enter("-help");
    ASSERT_EQ(help.size(), 10);
    EXPECT_EQ(help[1], RULE);
    EXPECT_EQ(help[8], "  Use \"PageUp\" & \"PageDown\" to scroll console.");
    // The greeting, the echoed command and ten lines of help make twelve.
    EXPECT_THAT(numberField().text(), EndsWith("\n11\n12\n"));
    const auto colors = lastColors(11);
    EXPECT_EQ(colors.front(), ECHO);
    EXPECT_EQ(std::ranges::count(colors, DATA), 10);

    const Lines system = enter("-sys");
    EXPECT_THAT(system, Contains("  OS: " + machine.systemInfo().os));
    EXPECT_THAT(system, Contains(testing::MatchesRegex("  Memory usage: [1-9][0-9.]+ Kb")));

    type("-clear\r");
    EXPECT_EQ(linesOf(console().text()).size(), 1);
    // Numbering starts again after a clear.
    EXPECT_EQ(numberField().text(), "1\n");
}

TEST_F(ConsoleTest, RegistersListsAndUnregistersCommands) {
    const ZelListener idle = [] {};
    const ZelTypes types{typeOf<int>(), typeOf<std::string>()};
    console().clear();
    ZelG::registerCommand("a", idle);
    ZelG::registerCommandWithArgs(
        "b", [](const std::string&, const std::string&) {}, types, "two words");
    ZelG::registerCommand("a", idle);
    ZelG::registerCommandWithArgs(
        "c", [](const std::string&) {}, types);
    // A handler is refused if its argument count differs from the number of types, and an empty
    // one counts as having none.
    ZelG::registerCommandWithArgs("d", nullptr, types);
    ZelG::unregisterCommand("c");
    // A new lambda matches no registered handler, and a handler has no name to report, hence
    // 'null'.
    ZelG::unregisterCommand([] {});
    EXPECT_THAT(answer(), ElementsAre(testing::_, "Command 'a' already rigistered.",
                                      "Command 'c' not registered. Reason: command method has 1 argument but "
                                      "it needs to be 2 to match.",
                                      "Command 'd' not registered. Reason: command method has 0 arguments "
                                      "but it needs to be 2 to match.",
                                      "Command 'c' not found.", "Command 'null' not found."));
    // The refused c and d leave no trace, and a command without a description shows dots.
    EXPECT_THAT(enter("-regs"), ElementsAre("  Registered commands", RULE, "  a  - ...",
                                            "  b [int] [string] - two words", ""));

    // A command can also be removed by its handler, which here is the listener that a was
    // registered with.
    ZelG::unregisterCommand(idle);
    ZelG::unregisterCommand("b");
    EXPECT_THAT(enter("-regs"), Contains("  no registered commands"));
}

TEST_F(ConsoleTest, RunsACommandOrSaysWhyNot) {
    ZelG::registerCommand("ping", [] { ZelG::log("pong"); });
    // Takes all the words as one list, so the argument count is not held against the two types
    // given below, and extra words arrive too.
    const auto echo = [](ZelValues words) {
        for (const ZelValue& word : words) ZelG::log(word.as<std::string>());
    };
    ZelG::registerCommandWithArgs("say", echo, {typeOf<int>(), typeOf<std::string>()});
    ZelG::registerCommandWithArgs("set", echo, {typeOf<double>(), typeOf<bool>()});
    ZelG::registerCommand("fail", [] { throw std::runtime_error("No luck."); });
    ZelG::registerCommand("odd", [] { throw 7; });
    // The command removes itself while it runs, and still needs its captured string afterwards.
    // Forty characters are more than common string implementations keep inside the object, so
    // reading freed memory would be likely to show.
    ZelG::registerCommand("once", [farewell = std::string(40, 'z')] {
        ZelG::unregisterCommand("once");
        ZelG::log(farewell);
    });

    // Words are split at single spaces: a space at the end makes an empty argument, which ping
    // refuses, and two in a row pass an empty word on. A number has to use up its whole word and
    // fit in an int. Only an exception derived from std::exception has a message to show after
    // "Internal error." The second once relies on the first having run.
    const std::pair<std::string, Lines> cases[] = {
        {"ping", {"pong"}},
        {"ping ", {"Command 'ping' not supported arguments."}},
        {"pong", {"Unknown command: pong"}},
        {"say 1", {"Incorrect number of arguments. Expected at least 2 but received 1."}},
        {"say -1 é  x", {"-1", "é", "", "x"}},
        {"say 1x y", {"Value '1x' is not 'int'."}},
        {"say 99999999999 y", {"Value '99999999999' is not 'int'."}},
        {"set 0.5 true", {"0.5", "true"}},
        {"set 0.5 yes", {"Value 'yes' is not 'bool'."}},
        {"fail", {"Internal error.", "No luck."}},
        {"odd", {"Internal error."}},
        {"once", {std::string(40, 'z')}},
        {"once", {"Unknown command: once"}},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(enter(line), expected) << line;
}

TEST_F(ConsoleTest, EditsTheInputOnlyWhileShown) {
    const std::string before = console().text();
    // Enter and backspace do nothing on an empty input, and a line that begins with a space is not
    // run but stays.
    type("\r\b é\r");
    EXPECT_EQ(console().text(), before);
    // The cursor blinks: it is there after 14 frames and gone 4 frames later.
    EXPECT_EQ(shownInput(14), ">  é_");
    EXPECT_EQ(shownInput(4), ">  é");
    // Two backspaces remove the é and the space, so a character of two bytes goes as one.
    type("\b\b");
    machine.keyDown({.charCode = 'A', .shift = true});
    EXPECT_EQ(shownInput(), "> A_");

    // Escape hides the console but not the overlay around it. What is typed after it is dropped,
    // and the unfinished A is still there later.
    type("\x1Bxyz\r");
    EXPECT_FALSE(console().visible);
    EXPECT_TRUE(overlay().visible);
    console().show();
    EXPECT_EQ(shownInput(), "> A_");
}

TEST_F(ConsoleTest, HistoryIsARingWithoutRepeats) {
    type("x");
    EXPECT_EQ(inputAfter(UP), "x");
    type("\bA\rB\rA\r");
    // The ring holds A, B and an empty place; running A again adds nothing. Going down from the
    // empty place wraps round to A, then passes B and comes back to empty.
    const std::pair<int, std::string> steps[] = {{DOWN, "A"}, {DOWN, "B"}, {DOWN, ""}, {UP, "B"}, {UP, "A"}};
    for (const auto& [key, expected] : steps) EXPECT_EQ(inputAfter(key), expected);
    type("\r");
    // The place is still at A, so one step up from there wraps to the empty one.
    EXPECT_EQ(inputAfter(UP), "") << "running a recalled entry keeps the place";
}

TEST_F(ConsoleTest, PagesToTheFirstLineAndBack) {
    const double little = logField().y;
    press(PAGE_UP);
    // A log that fits on its page does not move.
    EXPECT_EQ(logField().y, little);

    // Adding one line at a time passes through every fill of the page, including the first line
    // that no longer fits. Ten presses are more than these few pages need, so both ends are
    // reached.
    for (int line = 0; line < 30; ++line) {
        ZelG::log(line);
        const double bottom = logField().y;
        for (int i = 0; i < 10; ++i) press(PAGE_UP);
        EXPECT_GE(logField().y, 9) << "the first line is under the title bar";
        // The numbers are a field of their own and must move with the log.
        EXPECT_EQ(numberField().y, logField().y);
        for (int i = 0; i < 10; ++i) press(PAGE_DOWN);
        EXPECT_EQ(logField().y, bottom);
    }
}

TEST_F(ConsoleTest, StaysBoundedWithEachNumberBesideItsEntry) {
    for (int line = 2; line <= 1200; ++line) ZelG::log(line);
    // The greeting is entry 1, so each number logged equals its entry's own. Entries 202 to 1200
    // remain.
    EXPECT_THAT(console().text(), StartsWith(": 202\n"));
    EXPECT_THAT(numberField().text(), StartsWith("202\n"));

    // An entry now takes several lines, so the number field needs blank lines to stay level, and
    // dropping old text must remove the same entries from both.
    for (int line = 1201; line <= 1600; ++line)
        ZelG::log(std::to_string(line) + '\n' + std::string(150, 'm'));
    EXPECT_LE(logField().numLines(), 1000);
    EXPECT_EQ(numberField().numLines(), logField().numLines());
    EXPECT_EQ(linesOf(console().text()).front(), ": " + linesOf(numberField().text()).front());
}

TEST_F(ConsoleTest, AnswersAnyInputHoweverLongOrOdd) {
    const std::string huge(120'000, 'w');
    EXPECT_TRUE(enter(huge) == Lines{"Unknown command: " + huge});
    machine.screen();

    type("x");
    // Control codes, a lone surrogate, a character beyond 16 bits and a value beyond Unicode. With
    // Ctrl held, backspace must not delete the x and Enter must not run it.
    for (const char32_t odd : {0x1U, 0x8U, 0x9U, 0xDU, 0x7FU, 0xD800U, 0x1F9DFU, 0xFFFFFFFFU}) {
        machine.keyDown({.charCode = odd, .ctrl = true});
    }
    machine.runFrames();
    machine.screen();
    type("\r");
    EXPECT_THAT(answer(), ElementsAre(StartsWith("Unknown command: x")));
    EXPECT_EQ(lastColors(2).front(), ERROR);
}

class MemoryTest : public OverlayTest {
protected:
    Lines report(const std::string& command) {
        enter(command);
        machine.runFrames(3);
        machine.advance(39);
        // Fixes the delay from both sides: nothing after 39, the report with one more.
        EXPECT_THAT(answer(), IsEmpty());
        machine.advance(1);
        return answer();
    }

    const std::string title = "  Remaining references in the ZelMemory";
};

TEST_F(MemoryTest, ListsWhatIsStillInMemoryAndHighlightsByTextOrLabel) {
    auto entity = std::make_shared<ZelEntity>();
    auto screen = std::make_shared<ZelState>();
    ZelG::track(entity, "first");
    ZelG::track(screen);
    // Tracking does not keep an object alive: this one has no other owner and is missing from the
    // report.
    ZelG::track(std::make_shared<ZelEntity>(), "gone at once");
    // Tracking an object again replaces its label instead of listing it twice.
    ZelG::track(entity, "an Entity");

    EXPECT_THAT(report("-gc nothing Entity an"),
                ElementsAre(title, RULE, "  [object ZelEntity] - an Entity", "  [object ZelState] - ?", "",
                            "  Num of highlighting lines: 1", ""));
    EXPECT_THAT(lastColors(5), ElementsAre(RESULT, DATA, DATA, RESULT, DATA));
    // Two spaces make an empty word, which is found in both lines.
    EXPECT_THAT(report("-gc  x"), Contains("  Num of highlighting lines: 2"));

    entity.reset();
    screen.reset();
    EXPECT_THAT(report("-gc"), ElementsAre(title, RULE, "  ZelMemory is empty.", ""));
}

TEST_F(MemoryTest, ASecondRequestReplacesTheFirst) {
    enter("-gc");
    machine.runFrames(2);
    // Had the first request kept its own timer, its answer would come early and break the check
    // for silence in report().
    EXPECT_EQ(report("-gc").size(), 4);
    machine.runFrames(20);
    // Still four lines, so the first request does not answer later either.
    EXPECT_EQ(answer().size(), 4);
}

}  // namespace
