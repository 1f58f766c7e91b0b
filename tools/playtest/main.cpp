/*
 * Turns the command line into one run of the game: options in pairs, then a mode. The mode runs
 * inside platform::runProgram, whose result main returns; words that fit no mode print the usage
 * and return 2. Each mode builds its own GameDriver within that call, so whatever it throws passes
 * through runProgram.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include "platform/Program.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"

namespace {

constexpr const char* USAGE = R"(usage: playtest [--seed N] [--save-dir DIR] [--trace FILE] MODE
       playtest --help

Runs the whole game without a window. The save lies in DIR, or else in a fresh temporary folder.

  campaign       a bot plays to the ending comic and writes a row for each attempt at a day; with --trace,
                 also a line for each frame to FILE: its number, the screen and a digest of the picture
  monkey FRAMES  random pointer input
  script         reads a command a line and answers each with a line of JSON:
                   move X Y | down | up | frames N | bot N | shot FILE | scene | state
)";

// Succeeds only if the whole text is the number: "12x", an empty text and a value too large for
// the type all fail. After "12x" the number has still become 12, so it must not be used after a
// failure.
template <class Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

void runCampaign(const GameOptions& options, const std::string& tracePath) {
    GameDriver game(options);
    std::ofstream trace;
    if (!tracePath.empty()) {
        trace.open(tracePath);
        // Checked before the bot starts, so that a bad path does not cost a whole campaign.
        if (!trace) throw std::runtime_error("Cannot write " + tracePath + ".");
    }
    const Campaign campaign = playCampaign(game, std::cout, trace.is_open() ? &trace : nullptr);
    std::cout << campaign.attempts.size() << " attempts, " << campaign.frames << " frames, "
              << game.record().curQuests << " quests claimed, " << game.takeAchievements().size()
              << " achievements reported\n";
    // Thrown after the totals, so that a failed run prints them too.
    if (!campaign.sawEnding) throw std::runtime_error("The bot did not reach the ending.");
}

void runMonkey(const GameOptions& options, int frames) {
    GameDriver game(options);
    for (const auto& [screen, spent] : playMonkey(game, frames, options.seed))
        std::cout << screen << ": " << spent << " frames\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == "--help") {
        std::cout << USAGE;
        return 0;
    }
    GameOptions options;
    std::string tracePath;
    // Options must stand before the mode. With "--seed 7 monkey 500" the first turn sets the seed
    // and the second stops at "monkey", which leaves the two words that this mode needs.
    for (; words.size() >= 2; words.erase(words.begin(), words.begin() + 2)) {
        if (words[0] == "--save-dir") {
            options.saveFolder = words[1];
        } else if (words[0] == "--trace") {
            tracePath = words[1];
        } else if (words[0] != "--seed" || !parse(words[1], options.seed)) {
            // A seed that cannot be parsed ends up here too; its words stay, fit no mode and lead
            // to the usage.
            break;
        }
    }

    if (words.size() == 1 && words[0] == "campaign")
        return platform::runProgram([&] { runCampaign(options, tracePath); });
    // 0 frames are accepted, while -5 is parsed but then refused.
    if (int frames = 0; words.size() == 2 && words[0] == "monkey" && parse(words[1], frames) && frames >= 0) {
        return platform::runProgram([&] { runMonkey(options, frames); });
    }
    if (words.size() == 1 && words[0] == "script") {
        return platform::runProgram([&] {
            GameDriver game(options);
            runScript(game, std::cin, std::cout);
        });
    }
    std::cerr << USAGE;
    return 2;
}
