/*
 * Turns the command line into Options, or throws std::invalid_argument with a message that names
 * the trouble. parse() goes through the words once: those that start with two dashes are options,
 * most of which take the next word as their value in readOption(), and the others are gathered for
 * readMode() at the end. Options may therefore stand before, between or after the words of the
 * mode. shows() later applies the choice of frames.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "com/shell/AssetList.h"
#include "platform/clips/script/Value.h"

namespace {

constexpr std::string_view USAGE = R"(usage: artsheet [OPTION...] MODE

  list [KEY...]           a row for each clip: key, frames, distinct frames, then left, top, right and
                          bottom of all its frames together about the registration point
  sheet FILE [KEY...]     a contact sheet as PNG, with keys, frame numbers and registration points; a
                          sheet of more than one page (about 1400 x 4000 pixels) is written to FILE-1.png,
                          FILE-2.png and so on, whose names it prints (sheet.png gives sheet-1.png)
  still FILE KEY [FRAME]  one frame as PNG, without labels

A KEY is the name of any clip; without one, every clip that the game caches is taken.

  --assets DIR          read the art from this folder instead of the compiled-in files; may be repeated
  --zoom N              draw N times as large, from the vectors
  --every N             show only every N-th frame
  --frames A,B,C        show only these frames
  --background COLOUR   #rrggbb, or none for a clear one
  --cost                tell each clip's memory and time, and not only the total, on standard error
  --help                show this text

A broken clip is reported and skipped, and the exit status is then 1.
)";

// The whole word has to be a number, so "12x" fails, as does "2.5" for an int. An empty word or a
// number out of range leaves the initial 0 in place and fails the test against 0.
template <class Number>
Number positive(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end || !(number > 0)) {
        throw std::invalid_argument("'" + word + "' is no number above 0");
    }
    return number;
}

void readOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--assets") {
        options.assetFolders.emplace_back(value);
    } else if (name == "--zoom") {
        options.zoom = positive<double>(value);
    } else if (name == "--every") {
        options.every = positive<int>(value);
    } else if (name == "--frames") {
        // A repeated option adds to the list. An empty piece, as in "1,,3", is refused.
        std::istringstream list(value);
        for (std::string frame; std::getline(list, frame, ',');)
            options.frames.push_back(positive<int>(frame));
    } else if (name == "--background") {
        const auto color = platform::clips::Value(value).asColor();
        if (!color) throw std::invalid_argument("'" + value + "' is no colour");
        options.background = *color;
    } else {
        throw std::invalid_argument("unknown option " + name);
    }
}

void readMode(Options& options, const std::vector<std::string>& words) {
    const std::string mode = words.empty() ? "" : words[0];
    if (mode == "list") {
        options.mode = Options::Mode::LIST;
        options.keys.assign(words.begin() + 1, words.end());
    } else if (mode == "sheet" && words.size() >= 2) {
        options.mode = Options::Mode::SHEET;
        options.file = words[1];
        options.keys.assign(words.begin() + 2, words.end());
    } else if (mode == "still" && (words.size() == 3 || words.size() == 4)) {
        options.mode = Options::Mode::STILL;
        options.file = words[1];
        options.keys = {words[2]};
        // Runs after all options have been read, so the frame given here, or 1, replaces the list
        // from --frames.
        options.frames = {words.size() == 4 ? positive<int>(words[3]) : 1};
    } else {
        throw std::invalid_argument("expected 'list', 'sheet FILE' or 'still FILE KEY'");
    }
    // Reached without keys by list and sheet alone, as still always names one.
    if (options.keys.empty()) options.keys.assign(ASSET_LIST.begin(), ASSET_LIST.end());
}

}  // namespace

Options Options::parse(std::span<char*> arguments) {
    Options options;
    std::vector<std::string> words;
    // Has no step of its own, because an option with a value moves on by two words.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string word = *next++;
        // Drops what was read so far and leaves the words after it unchecked.
        if (word == "--help") return {};
        if (word == "--cost") {
            options.showsCost = true;
        } else if (!word.starts_with("--")) {
            words.push_back(word);
        } else if (next == arguments.end()) {
            throw std::invalid_argument(word + " needs a value");
        } else {
            // The next word is the value whatever it looks like: "--zoom --cost" fails because
            // "--cost" is no number.
            readOption(options, word, *next++);
        }
    }
    readMode(options, words);
    return options;
}

std::string_view Options::usage() {
    return USAGE;
}

bool Options::shows(int frame) const {
    // Frames count from 1, so every = 3 shows 1, 4, 7 and so on. A list of frames overrules
    // `every`.
    return frames.empty() ? (frame - 1) % every == 0 : std::ranges::count(frames, frame) > 0;
}
