/*
 * Parses the text of a clip file into a tree of lines, nested by indentation. `Reader` stays one
 * line ahead: `block` gathers the lines of one level, and `line` parses one of them, then calls
 * `block` for whatever is indented deeper. Keywords, placement and property names are checked on
 * the way. A mistake does not stop the parse but is kept as the line's `fault` and handed up to
 * the lines around it. Names are views into the given text, which must outlive the tree.
 */
#include "platform/clips/script/Line.h"

#include <algorithm>
#include <span>

#include "platform/clips/script/WordParser.h"

namespace platform::clips {
namespace {

using Words = std::span<const std::string_view>;
constexpr auto NOWHERE = std::string_view::npos;

/// In the order of `Property`.
constexpr std::string_view PROPERTY_NAMES[] = {
    "x",    "y",        "rot",   "scale",   "sx",   "sy",    "skew", "alpha", "tint",  "mix",  "glow",
    "blur", "strength", "blend", "from",    "to",   "name",  "ease", "loop",  "frame", "size", "wrap",
    "fit",  "leading",  "fill",  "outline", "line", "align", "w",    "h",     "radius"};
// `readSetting` turns a name's position in this list into its `Property`. A name that is not
// listed gives the position past the end, which must therefore be `OTHER`.
static_assert(std::size(PROPERTY_NAMES) == static_cast<std::size_t>(Property::OTHER));

struct Syntax {
    std::string_view word;
    Keyword keyword;
    std::string_view argument;  ///< What its one word is; empty when it takes none.
};

// `ROW` has no word here, because a line directly under a `table` becomes a row whatever its first
// word is.
constexpr Syntax SYNTAXES[] = {
    {"let", Keyword::LET, ""},           {"for", Keyword::FOR, ""},
    {"if", Keyword::IF, "a condition"},  {"else", Keyword::ELSE, ""},
    {"table", Keyword::TABLE, ""},       {"clip", Keyword::CLIP, "a name"},
    {"@", Keyword::KEYFRAME, "a frame"}, {"piece", Keyword::PIECE, "a file/id"},
    {"use", Keyword::USE, "a clip"},     {"group", Keyword::GROUP, ""},
    {"text", Keyword::TEXT, "a text"},   {"rect", Keyword::RECT, ""},
    {"oval", Keyword::OVAL, ""},         {"mask", Keyword::MASK, ""},
};

/// The parameters of a `use` are checked once its clip is known.
bool accepts(Keyword owner, Property property) {
    // Relies on the order in which `Property` is declared; moving an entry there changes what the
    // keywords accept.
    const auto isWithin = [property](Property first, Property last) {
        return first <= property && property <= last;
    };
    const bool isCommon = property <= Property::EASE;
    switch (owner) {
        case Keyword::LET:
        case Keyword::CLIP:
        case Keyword::USE:
            return true;
        case Keyword::PIECE:
        case Keyword::GROUP:
            return isCommon;
        case Keyword::TEXT:
            return isCommon || isWithin(Property::SIZE, Property::ALIGN);
        case Keyword::RECT:
        case Keyword::OVAL:
            return isCommon || isWithin(Property::FILL, Property::RADIUS);
        case Keyword::MASK:
            return isCommon || isWithin(Property::ALIGN, Property::RADIUS);
        // `if` and `else` end up here and so take no settings.
        default:
            return false;
    }
}

// A `#` with anything else after it starts an ordinary word, so #fff is no comment.
bool startsComment(std::string_view text) {
    return text == "#" || text.starts_with("# ") || text.starts_with("##");
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Comments are looked for only where a word starts, so a `#` inside a word belongs to it.
    while (!text.empty() && !startsComment(text)) {
        words.push_back(text.substr(0, findBare(text, " ")));
        // After the last word there is no further character to find, and the minimum then empties
        // `text`.
        text.remove_prefix(std::min(text.find_first_not_of(' ', words.back().size()), text.size()));
    }
    return words;
}

/// What a line stands in.
struct Context {
    const Line* parent = nullptr;
    const Line* owner = nullptr;  ///< The nearest line above it that is no `for` or `if`.
    const Line* previous = nullptr;
};

void checkPlacement(const Line& line, const Context& context) {
    const Line* owner = context.owner;
    // Looks at the direct parent, while the checks below use the owner, so that a keyframe within
    // a `for` under a layer is still accepted.
    if (context.parent &&
        (context.parent->keyword == Keyword::LET || context.parent->keyword == Keyword::ROW ||
         context.parent->keyword == Keyword::KEYFRAME)) {
        throw Mistake("nothing can be indented under the line above");
    }
    if (line.isLayer() && !owner) throw Mistake("a layer must stand in a clip");
    if (line.keyword == Keyword::CLIP && owner) throw Mistake("a clip cannot stand in a clip");
    if (line.keyword == Keyword::TABLE && context.parent) throw Mistake("a table cannot be indented");
    if (line.keyword == Keyword::KEYFRAME && !(owner && owner->isLayer())) {
        throw Mistake("a keyframe must be indented under a layer");
    }
    // `previous` is the line before it on the same level, so a second `else` in a row is refused.
    if (line.keyword == Keyword::ELSE && !(context.previous && context.previous->keyword == Keyword::IF)) {
        throw Mistake("'else' must follow an 'if'");
    }
}

void readRow(Line& row, Words cells, const Line& table) {
    row.keyword = Keyword::ROW;
    // `names` starts with the table's own name: a table with two columns has three names and needs
    // two cells in a row.
    if (cells.size() + 1 != table.names.size()) throw Mistake("a row needs one word for each column");
    for (const std::string_view cell : cells) row.arguments.push_back({parseWord(cell)});
}

// For `i in 1..3 7`, the name is `i` and there are two arguments, the first with 3 as its `last`,
// the second with none. A single word is the table to go through, and `names` stays empty.
void readLoop(Line& loop, Words words) {
    if (words.size() != 1 && (words.size() < 3 || words[1] != "in")) {
        throw Mistake("expected 'for table' or 'for name in values'");
    }
    if (words.size() == 1) return loop.arguments.push_back({parseWord(words[0])});
    loop.names = {words[0]};
    for (const std::string_view word : words.subspan(2)) {
        const std::size_t dots = findBare(word, "..");
        loop.arguments.push_back({parseWord(word.substr(0, dots))});
        if (dots == NOWHERE) continue;
        loop.arguments.back().last = parseWord(word.substr(dots + 2));
        // A brace at either end rules out counting down.
        loop.arguments.back().mayCountDown = word.find('{') == NOWHERE;
    }
}

void readSetting(Line& line, std::string_view word, Keyword owner) {
    const std::size_t equals = findBare(word, "=");
    if (equals == NOWHERE || equals == 0) throw Mistake("expected name=value, not " + inQuotes(word));
    const std::string_view name = word.substr(0, equals);
    const auto property = static_cast<Property>(std::ranges::find(PROPERTY_NAMES, name) - PROPERTY_NAMES);
    if (!accepts(owner, property)) throw Mistake("unknown property " + inQuotes(name));
    // Compared by name, because all parameters share the property `OTHER`.
    if (line.setting(name)) throw Mistake(inQuotes(name) + " is given twice");
    line.settings.push_back({name, property, parseWord(word.substr(equals + 1))});
}

// `words` must not be empty; `advance` sees to that by stopping only at lines that hold more than
// a comment.
void readStatement(Line& line, std::vector<std::string_view> words, const Context& context) {
    // Splits "@12" into "@" and "12", so that it reads the same as "@ 12" from here on.
    if (words[0].starts_with('@') && words[0] != "@") {
        words[0].remove_prefix(1);
        words.insert(words.begin(), "@");
    }
    const auto syntax = std::ranges::find(SYNTAXES, words[0], &Syntax::word);
    if (syntax == std::end(SYNTAXES)) throw Mistake("unknown keyword " + inQuotes(words[0]));
    // Set before the checks that may throw, so that an `if` with a faulty condition can still be
    // followed by its `else`.
    line.keyword = syntax->keyword;
    checkPlacement(line, context);

    // Taken after the insertion above, which may move the words.
    Words rest = Words(words).subspan(1);
    if (line.keyword == Keyword::FOR) return readLoop(line, rest);
    if (line.keyword == Keyword::TABLE) {
        if (rest.size() < 2) throw Mistake("a table needs a name and its columns");
        return line.names.assign(rest.begin(), rest.end());
    }
    if (!syntax->argument.empty()) {
        // A first word with an equals sign is a setting, which means that the argument was left
        // out, as in `clip x=1`.
        if (rest.empty() || findBare(rest[0], "=") != NOWHERE) {
            throw Mistake(inQuotes(syntax->word) + " needs " + std::string(syntax->argument));
        }
        line.arguments.push_back({parseWord(rest[0])});
        rest = rest.subspan(1);
    }
    // A keyframe takes what its layer takes: `@10 size=5` is right under a `text` but not under a
    // `rect`. `checkPlacement` has made sure that there is an owner.
    const Keyword owner = line.keyword == Keyword::KEYFRAME ? context.owner->keyword : line.keyword;
    line.settings.reserve(rest.size());
    for (const std::string_view word : rest) readSetting(line, word, owner);
}

// `_text` is the line to be parsed next, without its indentation, and is empty at the end of the
// file; `_rest` is all that follows it.
class Reader {
public:
    Reader(std::string_view file, std::string_view text) : _rest(text), _place{file} { advance(); }

    /// The lines that follow and are indented by at least `leastIndent`.
    std::vector<Line> block(std::size_t leastIndent, Context context) {
        std::vector<Line> lines;
        // Lines of one level need not be aligned: under a parent at 0, a line indented by 4 and
        // then one by 2 are both its children, as each has at least 1.
        while (!_text.empty() && _indent >= leastIndent) {
            // Found anew for each line, since adding to `lines` may move them.
            context.previous = lines.empty() ? nullptr : &lines.back();
            lines.push_back(line(context));
        }
        return lines;
    }

private:
    Line line(const Context& context) {
        Line line;
        line.place = _place;
        try {
            if (_text.find('\t') != NOWHERE) throw Mistake("a tab; use spaces");
            if (context.parent && context.parent->keyword == Keyword::TABLE) {
                readRow(line, splitWords(_text), *context.parent);
            } else {
                readStatement(line, splitWords(_text), context);
            }
        } catch (const Mistake& mistake) {
            // The lines under a faulty one are still read, so the parse stays in step with the
            // text.
            line.fault = _place.error(mistake.what());
        }
        // Must be worked out before `advance`, which replaces `_indent` with that of the next
        // line.
        const std::size_t childIndent = _indent + 1;
        advance();
        const Line* owner = line.isControl() ? context.owner : &line;
        // The children see this line through a pointer to a local, which they use only while they
        // are parsed.
        line.children = block(childIndent, {&line, owner});
        for (const Line& child : line.children) {
            // The line's own fault comes first, then that of its earliest child. `owner` is null
            // only for a control line outside any clip; it does not take over the fault of a clip
            // in it, so other clips stay usable.
            if (!line.fault && (owner || child.keyword != Keyword::CLIP)) line.fault = child.fault;
            // Passes through `for` and `if` but not through layers: a keyframe under a nested
            // group does not count for the group around it.
            line.hasKeyframes |=
                child.keyword == Keyword::KEYFRAME || (child.isControl() && child.hasKeyframes);
        }
        return line;
    }

    /// Goes to the next line that says something.
    void advance() {
        _text = {};
        while (_text.empty() && !_rest.empty()) {
            const std::string_view whole = _rest.substr(0, _rest.find('\n'));
            // Skips the line break too, which the last line may lack.
            _rest.remove_prefix(std::min(whole.size() + 1, _rest.size()));
            ++_place.line;
            const std::string_view trimmed = whole.substr(0, whole.find_last_not_of(" \t\r") + 1);
            // Only spaces count as indentation. A tab stays at the front of `_text`, where `line`
            // finds and reports it.
            _indent = std::min(trimmed.find_first_not_of(' '), trimmed.size());
            if (!startsComment(trimmed.substr(_indent))) _text = trimmed.substr(_indent);
        }
    }

    std::string_view _rest;
    Place _place;
    std::string_view _text;
    std::size_t _indent = 0;
};

}  // namespace

const Setting* Line::setting(std::string_view name) const {
    const auto found = std::ranges::find(settings, name, &Setting::name);
    return found == settings.end() ? nullptr : &*found;
}

std::vector<Line> parseLines(std::string_view file, std::string_view text) {
    return Reader(file, text).block(0, {});
}

}  // namespace platform::clips
