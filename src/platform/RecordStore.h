#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace platform {

/// A JSON object that is kept in one file. Trouble is told in one line on standard error and never thrown.
class RecordStore {
public:
    /// A file that cannot be read as an object is set aside, and the store starts empty.
    explicit RecordStore(std::filesystem::path file);

    nlohmann::json data = nlohmann::json::object();

    /// Writes `data` through; whenever the program dies, the file holds the old or the new. False if refused.
    bool flush();
    /// Bytes that `data` takes; 0 when it is empty.
    std::size_t size() const;
    /// Empties the store and removes its file.
    void clear();
    /// Keeps the file under a name that is not in use yet, says why, and empties the store.
    /// While the file cannot be moved it is neither written over nor removed.
    void setAside(std::string_view reason);

private:
    void load();
    std::string text() const;
    /// Gives the new name; throws when the file stays where it is.
    std::filesystem::path moveAside();

    std::filesystem::path _file;
    bool _mustBeKept = false;
};

}  // namespace platform
