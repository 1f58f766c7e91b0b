#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Event.h"

namespace platform {

/// A JSON object that is kept in one file. Trouble is told in one line on standard error and never thrown;
/// the first trouble that costs the player a save is also shown in the platform's alert, and so are a file
/// that is set aside or left alone and a lock that is lost.
class RecordStore {
public:
    /// Why the file's folder may not be written now, as another program may be writing there; nothing while
    /// it may be.
    using LockCheck = std::function<std::optional<std::string>()>;

    /// A file that was read and is no object is set aside, and the store starts empty; one with values that
    /// are lost when it is written again is first copied. One that cannot be read is left alone: the store
    /// starts empty and never writes over it. The lock is checked now and before each write; from the first
    /// time that it fails, the file is left alone, though still read at the start.
    explicit RecordStore(std::filesystem::path file, LockCheck checkLock = {});

    nlohmann::json data = nlohmann::json::object();

    /// Writes `data` through; whenever the program dies, the file holds the old or the new. False if refused.
    bool flush();
    /// Bytes that `data` takes; 0 when it is empty.
    std::size_t size() const;
    /// Empties the store and removes its file.
    void clear();
    /// Keeps the file under a name that is not in use yet, tells the player why and that a new game begins,
    /// and empties the store. While the file cannot be moved it is neither written over nor removed.
    void setAside(std::string_view reason);
    /// Keeps a copy of the file as it stands under a name that is not in use yet, and says why; `data` stays.
    /// Does nothing once what was read is kept aside. While no copy can be made, the file is not written
    /// over.
    void keepCopy(std::string_view reason);

private:
    void load();
    /// Whether the file is not left alone and the lock holds; where the lock fails, leaves the file alone
    /// from then on, and says why.
    bool mayWrite();
    std::string text() const;
    /// Give the new name; throw when the file is not kept.
    std::filesystem::path moveAside();
    std::filesystem::path copyAside();
    std::filesystem::path unusedAsideName() const;
    /// Says it in one line on standard error, and in a dialog if it is the first such trouble.
    void tellPlayer(const std::string& trouble, const std::string& reason, const std::string& outcome);
    /// In the platform's alert, which stays until it is answered.
    void show(const std::string& message);

    std::filesystem::path _file;
    LockCheck _checkLock;
    bool _mustBeMoved = false;     ///< Before the file is written over.
    bool _mustBeCopied = false;    ///< Before the file is written over.
    bool _isOriginalKept = false;  ///< What was read is kept aside already.
    bool _isLeftAlone = false;     ///< The file is neither written over, moved nor removed.
    bool _hasToldPlayer = false;
    std::vector<Subscription> _notices;
};

}  // namespace platform
