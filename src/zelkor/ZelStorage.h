#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// A table from text to values that can be empty: pointers, functions, optionals. A key whose value is empty
/// counts as absent, though a walk still visits it.
template <class Value>
class ZelStorage {
public:
    void set(std::string_view key, Value value) {
        _entries.insert_or_assign(std::string(key), std::move(value));
    }

    /// Empty when the key is absent.
    Value get(std::string_view key) const {
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? Value{} : entry->second;
    }

    /// Any one key that holds an equal value.
    std::optional<std::string> getKey(const Value& value) const {
        for (const auto& [key, held] : _entries) {
            if (held && held == value) return key;
        }
        return std::nullopt;
    }

    /// Empties the key and gives what it held.
    Value remove(std::string_view key) {
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? Value{} : std::exchange(entry->second, Value{});
    }

    bool containsKey(std::string_view key) const { return static_cast<bool>(get(key)); }
    bool contains(const Value& value) const { return getKey(value).has_value(); }
    void clear() { _entries.clear(); }
    bool isEmpty() const { return length() == 0; }

    int length() const {
        return std::ranges::count_if(_entries,
                                     [](const auto& entry) { return static_cast<bool>(entry.second); });
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::map<std::string, Value, std::less<>> _entries;
};
