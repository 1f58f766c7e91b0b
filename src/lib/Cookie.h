#pragma once

#include <string>

#include "platform/RecordStore.h"

/// A named store of values on the device. Every change is written through at once.
class Cookie {
public:
    explicit Cookie(std::string name = "tempCookie");

    const std::string& getName() const { return _name; }
    /// In bytes.
    std::size_t getSize() const { return _store.size(); }
    /// Whether anything at all is stored.
    bool isExist() const { return getSize() != 0; }

    /// If the device refuses the write, the value is still kept for this run.
    void put(const std::string& key, nlohmann::json value);
    /// Null for a key that holds nothing.
    nlohmann::json get(const std::string& key) const;
    bool isKeyExist(const std::string& key) const { return !get(key).is_null(); }
    void remove(const std::string& key);
    void clear() { _store.clear(); }
    /// Empties the store, but keeps what it held in a file beside it.
    void setAside(std::string_view reason) { _store.setAside(reason); }
    /// Keeps a copy of the file as it stands beside it, before anything is written over it.
    void keepCopy(std::string_view reason) { _store.keepCopy(reason); }

private:
    std::string _name;
    platform::RecordStore _store;
};
