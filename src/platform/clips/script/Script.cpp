/*
 * Parses the clip files and settles what they define together in two passes: first each top-level
 * `let` and `table` is registered by name, then the other top-level lines are followed and clips
 * are defined. A clip can therefore use a name or table that stands further down or in another
 * file. `follow` obeys the control lines and hands the rest to a visitor, which is `define` while
 * the script is made and the caller's own in `walk`. Globals, tables and clips keep pointers into
 * the parsed lines, so those lines must stay where they are.
 */
#include "platform/clips/script/Script.h"

#include <cmath>
#include <utility>

namespace platform::clips {
namespace {

// A limit on the distance between the ends, not on the passes: 0 to 10000 is allowed and makes
// 10001 passes.
constexpr double LONGEST_RANGE = 10000;

Mistake definedTwice(std::string_view name, const Place& first) {
    return Mistake(inQuotes(name) + " is already defined at " + first.text());
}

// Reports a `ClipError` instead of letting it through, so the lines after this one still get their
// turn. What the line had defined before the error stays defined.
template <class Work>
void attempt(const Line& line, const Script::Report& report, Work work) {
    try {
        line.place.blame(work);
    } catch (const ClipError& error) {
        report(error);
    }
}

Mistake unknownName(std::string_view name) {
    return Mistake("unknown name " + inQuotes(name));
}

bool isDeclaration(const Line& line) {
    return line.keyword == Keyword::LET || line.keyword == Keyword::TABLE;
}

}  // namespace

// The lookup captures `this`, and the scopes point to the member that holds it, which ties the
// script to its address.
Script::Script(Resources files, const Report& report)
    : _findGlobal([this](std::string_view name) -> const Value& { return workOut(name); }) {
    for (const Resource& file : files) {
        if (file.name.ends_with(".clip")) addFile(file.name, file.bytes, report);
    }
    defineClips(report);
}

void Script::addFile(std::string_view name, std::string_view text, const Report& report) {
    // Growing a deque at its end leaves its elements in place, so pointers into the lines of
    // earlier files stay good.
    for (const Line& line : _files.emplace_back(parseLines(name, text))) {
        if (isDeclaration(line)) attempt(line, report, [&] { declare(line); });
    }
}

// `emplace` leaves an existing entry alone: the first definition wins and the later one is
// reported. Settings that stand before a duplicate on the same line are kept.
void Script::declare(const Line& line) {
    if (line.fault) throw *line.fault;
    if (line.keyword == Keyword::TABLE) {
        const auto [entry, isNew] = _tables.emplace(line.names[0], &line);
        if (!isNew) throw definedTwice(line.names[0], entry->second->place);
    }
    for (const Setting& setting : line.settings) {
        // Only the address of the expression is kept. Its value waits until every file is
        // declared, since it may use names that are not registered yet.
        const auto [entry, isNew] = _globals.emplace(setting.name, Global{line.place, &setting.value});
        if (!isNew) throw definedTwice(setting.name, entry->second.place);
    }
}

void Script::defineClips(const Report& report) {
    // One scope serves all files. It is empty again at each top-level line, because top-level
    // `let` lines are skipped and loops and nested lines forget their names when they end, even by
    // an exception.
    Scope scope(_findGlobal);
    const Visit visit = [&](const Line& line) { define(line, scope); };
    for (const auto& file : _files) {
        // Starts afresh for each file, so that an `else` cannot answer an `if` in the file before.
        bool elseApplies = false;
        for (const Line& line : file) {
            if (isDeclaration(line)) continue;
            attempt(line, report, [&] { elseApplies = follow(line, elseApplies, scope, visit); });
        }
    }
    // From here on the script is only read. A name with a mistake keeps it, and throws it at each use.
    std::vector<std::pair<Global*, ClipError>> mistakes;
    for (auto& [name, global] : _globals) {
        try {
            workOut(name);
        } catch (const ClipError& mistake) {
            mistakes.emplace_back(&global, mistake);
        } catch (const std::exception& mistake) {
            mistakes.emplace_back(&global, global.place.error(mistake.what()));
        }
    }
    // After this each global has a value or a mistake, which `valueOf` relies on when it finds no
    // value.
    for (auto& [global, mistake] : mistakes) global->mistake = std::move(mistake);
    // The scopes stored with the clips point to this member, not to a copy, so the assignment
    // moves them all to the lookup that only reads.
    _findGlobal = [this](std::string_view name) -> const Value& { return valueOf(name); };
}

// A line that comes here and is not a clip with a name must carry a fault, as it is thrown without
// a check.
void Script::define(const Line& line, const Scope& scope) {
    // A clip with a name keeps its fault to itself, so that it does not take the others down.
    if (line.keyword != Keyword::CLIP || line.arguments.empty()) throw *line.fault;
    // The name is evaluated in the current scope, so one line inside a loop can define a family:
    // with i at 1, 2 and 3, "step{i}" gives step1, step2 and step3. The scope is copied into the
    // definition, which keeps the value of i after the loop has moved on.
    const std::string name = line.argument(scope).text();
    const auto [entry, isNew] = _clips.emplace(name, Definition{name, &line, scope});
    if (!isNew) throw definedTwice(name, entry->second.line->place);
}

const Definition& Script::clip(const std::string& name) const {
    const auto entry = _clips.find(name);
    if (entry == _clips.end()) throw Mistake("unknown clip " + inQuotes(name));
    if (const auto& fault = entry->second.line->fault) throw *fault;
    return entry->second;
}

const Value& Script::valueOf(std::string_view name) const {
    const auto entry = _globals.find(name);
    if (entry == _globals.end()) throw unknownName(name);
    if (!entry->second.value) throw *entry->second.mistake;
    return *entry->second.value;
}

const Value& Script::workOut(std::string_view name) {
    const auto entry = _globals.find(name);
    if (entry == _globals.end()) throw unknownName(name);
    Global& global = entry->second;
    if (global.value) return *global.value;
    // For a = b and b = a, working out a asks for b, which asks for a again and finds the flag
    // set. Without it the two would call each other without end.
    if (std::exchange(global.isBeingWorkedOut, true)) throw Mistake(inQuotes(name) + " depends on itself");
    try {
        // The fresh scope has no bindings, so a global sees other globals but not the local names
        // of the line that uses it.
        global.value = global.place.blame([&] { return global.expression->evaluate(Scope(_findGlobal)); });
    } catch (const ClipError&) {
        // Cleared so that a later request meets the real mistake again and not a false report of a
        // cycle.
        global.isBeingWorkedOut = false;
        throw;
    }
    return *global.value;
}

void Script::walk(const std::vector<Line>& lines, Scope& scope, const Visit& visit) const {
    // A `let` among these lines lasts until the end of the list and is then forgotten.
    const Scope::Block block(scope);
    bool elseApplies = false;
    for (const Line& line : lines) {
        elseApplies = line.place.blame([&] { return follow(line, elseApplies, scope, visit); });
    }
}

bool Script::follow(const Line& line, bool elseApplies, Scope& scope, const Visit& visit) const {
    // Only control lines throw their fault here. Any other line reaches the visitor with its fault
    // still in it.
    if (line.isControl() && line.fault) throw *line.fault;
    switch (line.keyword) {
        case Keyword::LET:
            // Bound one at a time, so a setting can use those before it on the same line.
            for (const Setting& setting : line.settings)
                scope.bind(setting.name, setting.value.evaluate(scope));
            break;
        case Keyword::FOR:
            line.names.empty() ? walkTable(line, scope, visit) : walkValues(line, scope, visit);
            break;
        case Keyword::IF:
            // The one case that lets a following `else` run. Any other line gives false, so an
            // `else` must come straight after its `if`.
            if (!line.argument(scope).isTrue()) return true;
            walk(line.children, scope, visit);
            break;
        case Keyword::ELSE:
            if (elseApplies) walk(line.children, scope, visit);
            break;
        default:
            visit(line);
    }
    return false;
}

void Script::walkValues(const Line& loop, Scope& scope, const Visit& visit) const {
    const auto walkWith = [&](Value value) {
        const Scope::Block block(scope);
        scope.bind(loop.names[0], std::move(value));
        walk(loop.children, scope, visit);
    };
    for (const Argument& argument : loop.arguments) {
        if (!argument.last) {
            walkWith(argument.value.evaluate(scope));
            continue;
        }
        const double first = argument.value.evaluate(scope).number();
        const double span = argument.last->evaluate(scope).number() - first;
        // Written as a negation so that a span that is not a number is refused too.
        if (!(std::abs(span) <= LONGEST_RANGE)) throw Mistake("the range is too long");
        // From 3 to 1 the span is -2: counting down visits 3, 2 and 1, and without leave to count
        // down there is no pass at all. A fractional span stops short of its end: 1 to 3.5 visits
        // 1, 2 and 3.
        const int direction = argument.mayCountDown && span < 0 ? -1 : 1;
        for (int i = 0; i <= span * direction; ++i) walkWith(first + i * direction);
    }
}

void Script::walkTable(const Line& loop, Scope& scope, const Visit& visit) const {
    const std::string name = loop.argument(scope).text();
    const auto entry = _tables.find(name);
    if (entry == _tables.end()) throw Mistake("unknown table " + inQuotes(name));
    const Line& table = *entry->second;
    for (const Line& row : table.children) {
        const Scope::Block block(scope);
        for (std::size_t column = 0; column < row.arguments.size(); ++column) {
            // The first name is the table's own, so column 0 belongs to `names[1]`; a row must not
            // have more cells than the table has columns. Cells are evaluated in the scope of the
            // loop, and each can use the cells to its left.
            scope.bind(table.names[column + 1],
                       row.place.blame([&] { return row.arguments[column].value.evaluate(scope); }));
        }
        walk(loop.children, scope, visit);
    }
}

}  // namespace platform::clips
