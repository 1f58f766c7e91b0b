#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/clips/script/Line.h"

namespace platform::clips {

/// One clip; the members of a family share a line and differ in their scope.
struct Definition {
    std::string name;
    const Line* line;
    Scope scope;
};

/// What all the clip files define together: names, tables and clips. Once the clips are defined, it may be
/// read on any thread.
class Script {
public:
    using Report = std::function<void(const ClipError&)>;
    using Visit = std::function<void(const Line&)>;

    Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// The text must outlive the script.
    void addFile(std::string_view name, std::string_view text, const Report& report);
    /// Works out the families and the names that every file knows, once every file is in.
    void defineClips(const Report& report);

    /// Throws a `Mistake` when there is none, and the clip's fault when it has one.
    const Definition& clip(const std::string& name) const;

    /// Follows `let`, `for`, `if` and `else`, and visits every other line with the names that it sees.
    void walk(const std::vector<Line>& lines, Scope& scope, const Visit& visit) const;

private:
    struct Global {
        Place place;
        const Expression* expression;
        std::optional<Value> value{};
        bool isBeingWorkedOut = false;
    };

    void declare(const Line& line);
    void define(const Line& line, const Scope& scope);
    const Value& global(std::string_view name);
    /// Gives whether an `else` after the line applies.
    bool follow(const Line& line, bool elseApplies, Scope& scope, const Visit& visit) const;
    void walkValues(const Line& loop, Scope& scope, const Visit& visit) const;
    void walkTable(const Line& loop, Scope& scope, const Visit& visit) const;

    std::deque<std::vector<Line>> _files;
    Scope::Globals _findGlobal;
    /// Over the working out of a name that could not be worked out in advance.
    std::recursive_mutex _globalLock;
    std::unordered_map<std::string_view, Global> _globals;
    std::map<std::string_view, const Line*> _tables;
    std::unordered_map<std::string, Definition> _clips;
};

}  // namespace platform::clips
