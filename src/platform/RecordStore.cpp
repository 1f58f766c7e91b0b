#include "platform/RecordStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_BYTES = 4 << 20;
/// Copying and writing a value recurse once for each level.
constexpr int MAX_DEPTH = 64;

bool isAbsent(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

/// The length of the string, number or single character with which the text begins.
std::size_t tokenLength(std::string_view text) {
    if (text.front() != '"') {
        return std::clamp<std::size_t>(text.find_first_not_of("+-.0123456789eE"), 1, text.size());
    }
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

bool overflows(std::string_view token) {
    return std::isinf(std::strtod(std::string(token).c_str(), nullptr));
}

/// A number that is not 0 but so close to it that it is read as 0.
bool underflows(std::string_view token) {
    if (token.empty() || token.find_first_of("-0123456789") != 0) return false;
    const std::string_view digits = token.substr(0, token.find_first_of("eE"));
    return digits.find_first_of("123456789") != std::string_view::npos &&
           std::strtod(std::string(token).c_str(), nullptr) == 0;
}

/// A whole number beyond 64 bits, which is read as a real and so written again with fewer digits.
bool isTooLongToKeep(std::string_view token) {
    const bool isNegative = token.starts_with('-');
    const std::string_view digits = token.substr(isNegative);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::int64_t negative = 0;
    std::uint64_t positive = 0;
    const char* const end = token.data() + token.size();
    const auto [_, error] = isNegative ? std::from_chars(token.data(), end, negative)
                                       : std::from_chars(token.data(), end, positive);
    return error == std::errc::result_out_of_range;
}

/// What of a text a document can hold.
struct Readable {
    std::string text;
    /// Why writing it again loses some of what it holds; empty when nothing is lost.
    std::string loss;
};

/// Replaces the values that no document can hold, so that they do not cost the others: what is nested too
/// deeply becomes null, and a number beyond the range of reals a very large one (one too close to 0 is read
/// as 0). Tells what is lost so, or when the text is written again.
Readable withinLimits(std::string_view text) {
    Readable result;
    for (int depth = 0; !text.empty();) {
        const std::string_view token = text.substr(0, tokenLength(text));
        text.remove_prefix(token.size());

        const bool isTooDeep = (token == "[" || token == "{") && ++depth == MAX_DEPTH + 1;
        const bool isTooLarge = overflows(token);
        if (isTooDeep) result.text += "null";
        if (depth <= MAX_DEPTH)
            result.text += !isTooLarge ? token : token.front() == '-' ? "-1e308" : "1e308";
        if (token == "]" || token == "}") --depth;

        if (isTooDeep || isTooLarge || underflows(token)) {
            result.loss = "some of its values cannot be read";
        } else if (result.loss.empty() && isTooLongToKeep(token)) {
            result.loss = "some of its numbers have more digits than are kept";
        }
    }
    return result;
}

void complain(const std::string& line) {
    std::cerr << line + '\n';
}

/// The document that the text holds, and whether one of its objects names two values alike, which costs the
/// first of them when it is written again.
std::pair<nlohmann::json, bool> parse(std::string_view text) {
    std::vector<std::set<std::string>> names;
    bool isNameRepeated = false;
    const auto note = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using enum nlohmann::json::parse_event_t;
        if (event == object_start) names.emplace_back();
        if (event == object_end) names.pop_back();
        if (event == key && !names.back().insert(parsed.get<std::string>()).second) isNameRepeated = true;
        return true;
    };
    auto document = nlohmann::json::parse(text, note, /*allow_exceptions=*/false);
    return {std::move(document), isNameRepeated};
}

}  // namespace

RecordStore::RecordStore(fs::path file, LockCheck checkLock)
    : _file(std::move(file)), _checkLock(std::move(checkLock)) {
    if (mayWrite()) removeStaleDrafts(_file);
    if (!isAbsent(_file)) load();
}

bool RecordStore::mayWrite() {
    if (_isLeftAlone) return false;
    const std::optional<std::string> trouble = _checkLock ? _checkLock() : std::nullopt;
    if (!trouble) return true;
    _isLeftAlone = true;
    _hasToldPlayer = false;  // That nothing more is saved is shown, whatever was shown before.
    tellPlayer("Cannot lock " + _file.parent_path().string(), *trouble,
               "Another copy of the game may be using it, so this run saves nothing more there.");
    return false;
}

void RecordStore::load() {
    std::string stored;
    try {
        stored = readPlainFile(_file, MAX_BYTES);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_too_large) return setAside("it is too large");
        if (error.code() == std::errc::no_such_file_or_directory) return;  // A link to a save not made yet.
        _isLeftAlone = true;
        return tellPlayer("Cannot read " + _file.string(), error.code().message(),
                          "It is left as it is, and this run saves nothing over it.");
    }

    // The parser takes a NUL byte for the end of the text, and would leave what follows it unread.
    if (stored.find('\0') != std::string::npos) return setAside("it is damaged");
    Readable readable = withinLimits(stored);
    auto [document, isNameRepeated] = parse(readable.text);
    if (!document.is_object()) return setAside("it is damaged");

    data = std::move(document);
    if (isNameRepeated && readable.loss.empty()) readable.loss = "it names two values alike";
    if (!readable.loss.empty()) {
        keepCopy(readable.loss);
        if (_isOriginalKept) flush();
    }
}

bool RecordStore::flush() {
    if (!mayWrite()) return false;
    try {
        if (_mustBeMoved) moveAside();
        if (_mustBeCopied) copyAside();
        replaceFile(_file, text());
        return true;
    } catch (const std::system_error& error) {
        tellPlayer("Cannot save to " + _file.string(), error.code().message(),
                   "Play goes on, and the game tries again at its next save.");
        return false;
    }
}

std::size_t RecordStore::size() const {
    return data.empty() ? 0 : text().size();
}

void RecordStore::clear() {
    data = nlohmann::json::object();
    if (_mustBeMoved || _mustBeCopied || isAbsent(_file) || !mayWrite()) return;
    if (std::error_code error; !fs::remove(_file, error)) {
        complain("Cannot remove " + _file.string() + ": " + error.message() + ".");
    }
}

void RecordStore::setAside(std::string_view reason) {
    data = nlohmann::json::object();
    const std::string trouble = "Cannot use " + _file.string() + " (" + std::string(reason) + ")";
    const std::string shown = "Cannot use " + _file.string() + "\n(" + std::string(reason) + ").\n\n";
    if (_isLeftAlone) {
        complain(trouble + "; it is left as it is.");
        return show(shown + "It is left as it is, and a new game begins.");
    }
    _mustBeMoved = true;
    _mustBeCopied = false;
    try {
        const std::string aside = moveAside().filename().string();
        complain(trouble + "; it is set aside as " + aside + ".");
        show(shown + "It is set aside beside it as " + aside + ",\nand a new game begins.");
    } catch (const std::system_error& error) {
        tellPlayer(trouble + ", nor set it aside", error.code().message(),
                   "A new game begins, and nothing is saved over the file until it can be set aside.");
    }
}

void RecordStore::keepCopy(std::string_view reason) {
    if (_isLeftAlone || _mustBeMoved || _mustBeCopied || _isOriginalKept || isAbsent(_file)) return;
    const std::string trouble = "Cannot use all of " + _file.string() + " (" + std::string(reason) + ")";
    try {
        complain(trouble + "; it is kept as " + copyAside().filename().string() + ".");
    } catch (const std::system_error& error) {
        _mustBeCopied = true;
        complain(trouble + ", nor copy it: " + error.code().message() +
                 "; it is not written over until it is copied.");
    }
}

void RecordStore::tellPlayer(const std::string& trouble, const std::string& reason,
                             const std::string& outcome) {
    complain(trouble + ": " + reason + ". " + outcome);
    if (!std::exchange(_hasToldPlayer, true)) show(trouble + ":\n" + reason + ".\n\n" + outcome);
}

void RecordStore::show(const std::string& message) {
    if (!Platform::exists()) return;
    const Alert notice{.message = message, .title = "Save", .buttons = {"OK"}};
    _notices.push_back(Platform::current().showAlert(notice, [](const std::string&) {}));
}

std::string RecordStore::text() const {
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

fs::path RecordStore::unusedAsideName() const {
    fs::path name;
    std::error_code unknown;
    int number = 0;
    do {
        name = fs::path(_file) += ".damaged-" + std::to_string(++number);
    } while (fs::exists(fs::symlink_status(name, unknown)));
    return name;
}

fs::path RecordStore::moveAside() {
    const fs::path name = unusedAsideName();
    if (!isAbsent(_file)) fs::rename(_file, name);
    _mustBeMoved = false;
    _isOriginalKept = true;
    return name;
}

fs::path RecordStore::copyAside() {
    const fs::path name = unusedAsideName();
    writeNewFile(name, readPlainFile(_file, MAX_BYTES));
    _mustBeCopied = false;
    _isOriginalKept = true;
    return name;
}

}  // namespace platform
