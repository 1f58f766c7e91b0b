#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/Resources.h"
#include "platform/clips/script/Line.h"

namespace platform::clips {

/// One clip; the members of a family share a line and differ in their scope.
struct Definition {
    std::string name;
    const Line* line;
    Scope scope;
};

/// What all the clip files define together: names, tables and clips. It is complete once it is made: every
/// name then holds its value or its mistake, and from there on the script is only read.
class Script {
public:
    using Report = std::function<void(const ClipError&)>;
    using Visit = std::function<void(const Line&)>;

    /// Reads every ".clip" file, whose text must outlive the script, and works out the families and the names
    /// that every file knows. A mistake outside any clip goes to `report`.
    Script(Resources files, const Report& report);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Throws a `Mistake` when there is none, and the clip's fault when it has one.
    const Definition& clip(const std::string& name) const;

    /// Follows `let`, `for`, `if` and `else`, and visits every other line with the names that it sees.
    void walk(const std::vector<Line>& lines, Scope& scope, const Visit& visit) const;

private:
    struct Global {
        Place place;
        const Expression* expression;
        std::optional<Value> value{};
        std::optional<ClipError> mistake{};  ///< Thrown at each use, once the script is made.
        bool isBeingWorkedOut = false;
    };

    void addFile(std::string_view name, std::string_view text, const Report& report);
    void defineClips(const Report& report);
    void declare(const Line& line);
    void define(const Line& line, const Scope& scope);
    const Value& valueOf(std::string_view name) const;
    const Value& workOut(std::string_view name);
    /// Gives whether an `else` after the line applies.
    bool follow(const Line& line, bool elseApplies, Scope& scope, const Visit& visit) const;
    void walkValues(const Line& loop, Scope& scope, const Visit& visit) const;
    void walkTable(const Line& loop, Scope& scope, const Visit& visit) const;

    std::deque<std::vector<Line>> _files;
    /// Works names out while the script is being made, and then only reads them.
    Scope::Globals _findGlobal;
    std::unordered_map<std::string_view, Global> _globals;
    std::map<std::string_view, const Line*> _tables;
    std::unordered_map<std::string, Definition> _clips;
};

}  // namespace platform::clips
