/*
 * Checks a command's declaration against its function, and typed words against its declaration,
 * and formats its line in the list. Both checks return the message to log, or nothing if they find
 * no mismatch. Words are only tested here, not converted.
 */
#include "zelkor/debug/ZelCommand.h"

#include <charconv>

namespace {

template <class Number>
bool parses(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word has to be used up: "12" reads as an int, but "12px", "+5", an empty word and
    // a number too large for the type do not.
    return error == std::errc() && stop == end;
}

/// Only numbers and truth values have a spelling to check.
bool readsAs(const std::string& word, const ZelType& type) {
    if (type.name == typeOf<int>().name) return parses<int>(word);
    if (type.name == typeOf<double>().name) return parses<double>(word);
    return type.name != typeOf<bool>().name || word == "true" || word == "false";
}

std::string formatClasses(const ZelTypes& types) {
    std::string names;
    // Types named A and B give "[A] [B]"; an empty list gives "[]".
    for (const ZelType& type : types) names += (names.empty() ? "" : "] [") + type.name;
    return '[' + names + ']';
}

}  // namespace

std::optional<std::string> ZelCommand::declarationError(const std::string& name) const {
    const int parameters = function ? function.parameterCount() : 0;
    // Only too few parameters are refused: for two types, one parameter fails, while two or three
    // pass.
    if (!types || parameters >= std::ssize(*types)) return std::nullopt;
    return "Command '" + name + "' not registered. Reason: command method has " + std::to_string(parameters) +
           (parameters == 1 ? " argument" : " arguments") + " but it needs to be " +
           std::to_string(types->size()) + " to match.";
}

std::optional<std::string> ZelCommand::argumentError(const std::string& name,
                                                     std::span<const std::string> words) const {
    if (!types) {
        if (words.empty()) return std::nullopt;
        return "Command '" + name + "' not supported arguments.";
    }
    // Words beyond the declared types are accepted, and the loop below does not check them.
    if (words.size() < types->size()) {
        return "Incorrect number of arguments. Expected at least " + std::to_string(types->size()) +
               " but received " + std::to_string(words.size()) + ".";
    }
    for (std::size_t i = 0; i < types->size(); ++i) {
        const ZelType& type = (*types)[i];
        if (!readsAs(words[i], type)) return "Value '" + words[i] + "' is not '" + type.name + "'.";
    }
    return std::nullopt;
}

std::string ZelCommand::listing(const std::string& name) const {
    return "  " + name + ' ' + (types ? formatClasses(*types) : "") + " - " +
           (description.empty() ? "..." : description);
}
