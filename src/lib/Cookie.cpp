/*
 * Keeps every value in one JSON object inside the store's file, under prefixed keys, and flushes
 * after each change.
 */
#include "lib/Cookie.h"

#include "platform/Platform.h"

namespace {

constexpr const char* ENTRIES = "cookie";

std::string storedName(const std::string& key) {
    return "key_" + key;
}

std::optional<std::string> dataFolderLockTrouble() {
    return platform::Platform::current().dataFolderLockTrouble();
}

}  // namespace

// _name is set before _store, as declared, so the path is built from it and not from the
// moved-from parameter.
Cookie::Cookie(std::string name)
    : _name(std::move(name)),
      _store(platform::Platform::current().dataFolder() / (_name + ".json"), dataFolderLockTrouble) {
    // put() and get() look the entries up by key, which only an object allows.
    if (_store.data.contains(ENTRIES) && !_store.data[ENTRIES].is_object()) setAside("it is damaged");
}

void Cookie::put(const std::string& key, nlohmann::json value) {
    _store.data[ENTRIES][storedName(key)] = std::move(value);
    _store.flush();
}

nlohmann::json Cookie::get(const std::string& key) const {
    const auto entries = _store.data.find(ENTRIES);
    return entries == _store.data.end() ? nlohmann::json()
                                        : entries->value(storedName(key), nlohmann::json());
}

void Cookie::remove(const std::string& key) {
    if (!isKeyExist(key)) return;
    _store.data[ENTRIES].erase(storedName(key));
    _store.flush();
}
