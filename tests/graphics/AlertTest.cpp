/*
 * Checks that an alert takes over the stage and gives it back. The fixture covers the stage with
 * one blue shape that stands for the game and notes in log the events that reach it, while answers
 * collects the button indexes that the alerts report. Tests find the buttons by probing an
 * AlertView laid out for the same area, then click there through the stage. The later tests build
 * an AlertView alone to read its lines, or measure the panel in the rendered picture.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "graphics/Pictures.h"
#include "platform/display/AlertView.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

const Alert QUESTION{.message = "Really?", .title = "Leaving", .buttons = {"YES", "NO"}};

class AlertTest : public testing::Test {
protected:
    AlertTest() {
        const auto game = stage.spawnChild<Shape>();
        // Fills the whole stage, so that a pointer event at any place on it reaches the shape
        // unless an alert takes it.
        game->drawRect({0, 0, 720, 480}, {.fill = BLUE});
        for (const auto& [event, entry] : {std::pair{&game->pointerDown, "down"},
                                           {&game->pointerUp, "up"},
                                           {&game->pointerMove, "move"},
                                           {&game->pointerOut, "out"},
                                           {&game->click, "click"}}) {
            _notes.push_back(event->subscribe([this, entry](const PointerEvent&) { log.push_back(entry); }));
        }
        _notes.push_back(stage.wheel.subscribe([this](int) { log.push_back("wheel"); }));
    }

    /// The middle of each button of the alert as the stage shows it.
    std::vector<Point> buttonsOf(const Alert& alert) const {
        const AlertView view(alert, {}, {0, 0, 720, 480});
        std::vector<Rect> found(alert.buttons.size());
        // Every second pixel is probed, and a hit adds 1 × 1 to the area of its button. Hits from
        // 300 to 398 give an area from 300 to 399, whose middle at 349.5 is cut to 349. The areas
        // start out empty, so united() has to leave an empty one out, or they would reach to the
        // origin.
        for (double y = 0; y < 480; y += 2) {
            for (double x = 0; x < 720; x += 2) {
                if (const auto button = view.buttonAt({x, y}))
                    found[static_cast<std::size_t>(*button)] =
                        found[static_cast<std::size_t>(*button)].united({x, y, 1, 1});
            }
        }
        std::vector<Point> middles;
        for (const Rect& area : found)
            middles.push_back({std::floor(area.x + area.width / 2), std::floor(area.y + area.height / 2)});
        return middles;
    }

    void press(Point position) {
        // The stage reports a move even to the place where the pointer already is, so a click on
        // the game logs move, down, move, up and click.
        stage.movePointer(position);
        stage.pressButton(PointerButton::LEFT);
    }
    void release(Point position) {
        stage.movePointer(position);
        stage.releaseButton(PointerButton::LEFT);
    }
    void clickAt(Point position) {
        press(position);
        release(position);
    }

    Subscription show(const Alert& alert) {
        // The alert stays open while the returned subscription is held, or until one of its
        // buttons is clicked. The button's index arrives as text, "0" for the first.
        return stage.showAlert(alert, [this](const std::string& index) { answers.push_back(index); });
    }

    Stage stage{720, 480};
    Log log;
    Log answers;

private:
    // Declared last and so destroyed first, while the log that the handlers write to and the stage
    // they listen to still exist.
    std::vector<Subscription> _notes;
};

TEST_F(AlertTest, TakesThePointerUntilAClickOnOneOfItsButtonsAnswersItOnce) {
    const Bitmap game = stage.render();
    const std::vector<Point> buttons = buttonsOf(QUESTION);
    ASSERT_EQ(buttons.size(), 2);
    // A press that was under way when the alert opened ends, but the game hears of it only that the stage
    // cancelled it: nothing was clicked or let go there.
    std::vector<bool> releases;
    const Subscription up =
        stage.pointerUp.subscribe([&](const PointerEvent& event) { releases.push_back(event.isCancelled); });
    press({5, 5});
    const Subscription open = show(QUESTION);
    // The press was already cancelled when the alert opened, so this release adds neither an up to
    // the log nor a second entry to releases.
    release({5, 5});
    EXPECT_THAT(log, ElementsAre("move", "down"));
    EXPECT_THAT(releases, ElementsAre(true));
    log.clear();

    const Bitmap shown = stage.render();
    EXPECT_LT(shown.row(5)[5] & 0xFF, game.row(5)[5] & 0xFF) << "the game lies in the shade";
    EXPECT_EQ(stage.shownCursor(), CursorShape::AUTO);
    stage.movePointer(buttons[1]);
    EXPECT_EQ(stage.shownCursor(), CursorShape::HAND);
    EXPECT_NE(stage.render(), shown) << "the button under the pointer lights up";

    // Beside the buttons, from one to the other, and with another mouse button.
    clickAt({5, 5});
    clickAt({360, buttons[0].y - 60});
    // A click needs its press and its release on the same button.
    press(buttons[0]);
    release(buttons[1]);
    stage.movePointer(buttons[0]);
    stage.pressButton(PointerButton::RIGHT);
    stage.releaseButton(PointerButton::RIGHT);
    stage.turnWheel(1);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(stage.pointer(), Point(5, 5)) << "the game sees the pointer stand still";
    clickAt(buttons[1]);
    // The click before this one answers and closes the alert. This one falls through to the game,
    // where it makes the five pointer entries checked below.
    clickAt(buttons[1]);
    EXPECT_THAT(answers, ElementsAre("1"));
    EXPECT_EQ(stage.pointer(), buttons[1]);
    stage.turnWheel(-1);
    EXPECT_EQ(log, Log({"move", "down", "move", "up", "click", "wheel"}))
        << "only the click and the wheel after the answer reach the game";
    EXPECT_THAT(releases, ElementsAre(true, false));
    EXPECT_EQ(stage.render(), game);
}

TEST_F(AlertTest, OneWithoutAHandlerClosesOnItsButton) {
    const Bitmap game = stage.render();
    const Subscription open = stage.showAlert(QUESTION, {});
    // The subscription is still held, so it is the click that closes this alert.
    clickAt(buttonsOf(QUESTION)[0]);
    EXPECT_EQ(stage.render(), game);
}

TEST_F(AlertTest, TheNewestStandsOnTopAndOneGoesWithItsSubscription) {
    const Bitmap game = stage.render();
    Subscription first = show(QUESTION);
    const Bitmap firstShown = stage.render();
    const Alert news{.message = "Saved.", .title = "Save", .buttons = {"OK"}};
    Subscription second = show(news);
    const Point ok = buttonsOf(news)[0];
    const Point yes = buttonsOf(QUESTION)[0];
    // The two buttons must lie apart, or the click meant for the covered YES could hit OK.
    ASSERT_FALSE(Rect(ok.x - 5, ok.y - 5, 10, 10).contains(yes));

    clickAt(yes);
    EXPECT_THAT(answers, IsEmpty());
    second = {};
    EXPECT_EQ(stage.render(), firstShown);
    // The handler may let go of its own alert, and open another.
    first = stage.showAlert(QUESTION, [&](const std::string& index) {
        // Drops the subscription of the alert whose handler is running. The handler's captures are
        // used right after this, so the handler has to stay alive until it returns.
        first = {};
        answers.push_back(index);
        second = show(news);
    });
    clickAt(yes);
    EXPECT_THAT(answers, ElementsAre("0"));
    EXPECT_FALSE(first);
    second = {};
    EXPECT_EQ(stage.render(), game);
    EXPECT_THAT(log, IsEmpty());
}

/// The message of an alert as it is laid out, a line a string.
std::vector<std::string> linesOf(const AlertView& alert) {
    // The message is recognised by its word wrap. Its lines keep the blank or break they end with,
    // so joined together they give the whole text as shown.
    std::vector<const DisplayContainer*> containers{&alert};
    while (!containers.empty()) {
        const DisplayContainer* container = containers.back();
        containers.pop_back();
        for (const auto& child : container->children()) {
            if (const auto* message = dynamic_cast<const TextField*>(child.get());
                message && message->wordWrap()) {
                std::vector<std::string> lines;
                for (int line = 0; line < message->numLines(); ++line)
                    lines.push_back(message->lineText(line));
                return lines;
            }
            if (const auto* inner = dynamic_cast<const DisplayContainer*>(child.get()))
                containers.push_back(inner);
        }
    }
    return {};
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The hyphens matter: a line that broke at one of them would fail the check of line ends below.
const std::string FOLDER = "/home/someone-with-a-long-name/.local/share/gravenfall/";

TEST_F(AlertTest, ALongMessageWithAPathBreaksItAfterSlashesInsideThePanel) {
    const AlertView alert({.message = "Cannot read " + FOLDER + FOLDER +
                                      "gravenfalllocal1.json:\nPermission denied."
                                      "\n\nIt is left as it is, and this run saves nothing over it.",
                           .title = "Save",
                           .buttons = {"OK"}},
                          {}, {0, 0, 720, 480});
    const std::vector<std::string> lines = linesOf(alert);
    ASSERT_GT(lines.size(), 6);
    // The path starts on a line of its own instead of filling up the first one as far as a slash.
    EXPECT_EQ(lines[0], "Cannot read ");
    EXPECT_EQ(lines[1].substr(0, 6), "/home/");
    // Lines end at blanks and breaks, and a path's lines after a slash, not inside a name.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_THAT(lines[i],
                    testing::AnyOf(testing::EndsWith("/"), testing::EndsWith(" "), testing::EndsWith("\n")))
            << i;
    }
}

// Whatever its text, it stays inside the screen with its banner and buttons whole: a path loses its middle,
// and then the message its end, and a title or a caption too wide for its slab is cut.
TEST_F(AlertTest, AnyTextFitsInsideTheScreenWithItsBannerAndButtonsWhole) {
    const std::string tail = ":\nIs a directory.\n\nIt is left as it is, and this run saves nothing over it.";
    // The folder has 55 characters. Twelve of them, 660 in all, fit once the path loses its
    // middle, so the words after it stay whole. With sixty of them and twenty more lines that is
    // not enough, and the message itself ends in an ellipsis.
    const struct {
        Alert alert;
        std::string start;  ///< Of the message as shown.
        std::string end;
    } cases[] = {
        {{.message = "Cannot read " + repeated(FOLDER, 12) + "gravenfalllocal1.json" + tail,
          .title = "Save",
          .buttons = {"OK"}},
         "Cannot read /home/someone",
         "\u2026/gravenfalllocal1.json:\nIs a directory.\n\nIt is left as it is, and this run saves nothing "
         "over it."},
        {{.message =
              "Cannot read " + repeated(FOLDER, 60) + "gravenfalllocal1.json" + tail + repeated("\nAnd.", 20),
          .title = repeated("Save ", 20),
          .buttons = {repeated("Yes", 20), repeated("No", 30)}},
         "Cannot read /home/someone",
         "\u2026"},
    };
    for (const auto& [alert, start, end] : cases) {
        Subscription open = show(alert);
        const Bitmap shown(stage.render());
        open = {};
        // The game under the shade is one flat colour, so a pixel that differs from this corner
        // belongs to the panel. That holds as long as the panel does not cover the corner.
        const Pixel shade = shown.row(0)[0];
        PixelRect panel;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 720; ++x) {
                if (shown.row(y)[x] != shade) panel = panel.united({x, y, 1, 1});
            }
        }
        EXPECT_GT(panel.x, 0);
        EXPECT_GT(panel.y, 0);
        EXPECT_LT(panel.right(), 720);
        EXPECT_LT(panel.bottom(), 480);
        EXPECT_FALSE(boundsOf(shown, 0xFF4A9BC6).isEmpty()) << "the banner";
        EXPECT_EQ(buttonsOf(alert).size(), alert.buttons.size());
        const AlertView view(alert, {}, {0, 0, 720, 480});
        std::string message;
        for (const std::string& line : linesOf(view)) message += line;
        EXPECT_THAT(message, testing::StartsWith(start));
        EXPECT_THAT(message, testing::EndsWith(end));
    }
}

}  // namespace
}  // namespace platform
