#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/clips/script/Value.h"

namespace platform::clips {

/// The names that a line can see. A later name hides an earlier one, and must outlive the scope.
class Scope {
public:
    /// Finds a name that every file knows, or throws a `Mistake`.
    using Globals = std::function<const Value&(std::string_view)>;

    /// Forgets, when it goes, the names that were bound during its life.
    class Block {
    public:
        explicit Block(Scope& scope) : _scope(scope), _size(scope._bindings.size()) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { _scope._bindings.resize(_size); }

    private:
        Scope& _scope;
        std::size_t _size;
    };

    explicit Scope(const Globals& globals) : _globals(&globals) {}

    void bind(std::string_view name, Value value) { _bindings.push_back({name, std::move(value)}); }

    const Value& at(std::string_view name) const {
        for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
            if (binding->name == name) return binding->value;
        }
        return (*_globals)(name);
    }

private:
    struct Binding {
        std::string_view name;
        Value value;
    };

    const Globals* _globals;
    std::vector<Binding> _bindings;
};

}  // namespace platform::clips
