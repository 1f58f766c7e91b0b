#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Nothing for what is no plain file, or cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// All of a plain file's bytes, following links; never waits for a writer, and reads no more than 64 KiB past
/// `limit`, whatever size the file claims. Throws `std::system_error` when it is no plain file or cannot be
/// read, and `std::errc::file_too_large` when it holds more than `limit` bytes.
std::string readPlainFile(const std::filesystem::path& file, std::size_t limit = SIZE_MAX);

/// Creates the file, which must not exist yet, only as a new plain file and never through a link, and flushes
/// it to disk. Throws `std::system_error` when it exists or the write is refused; nothing is left then.
void writeNewFile(const std::filesystem::path& file, std::string_view bytes);

/// Makes the file's folder if need be. Whenever the program dies or the power fails, the file holds all of
/// its old bytes or all of the new. A file that is a link is replaced at its target, in a folder that must be
/// there already. The draft is written under a name of its own beside the file, so that no two programs share
/// one. Throws `std::system_error` when the write is refused.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);
/// Removes the drafts of `replaceFile` that programs which have since ended left beside the file.
void removeStaleDrafts(const std::filesystem::path& file);

/// The user's data folder by the XDG rules: `$XDG_DATA_HOME` when it is an absolute path, else
/// `~/.local/share`.
std::filesystem::path userDataFolder();

/// A folder that one process at a time holds, for as long as the lock lives. It locks the folder itself and
/// a lock file in it, each where it can be had, so that a process which can open only one of the two, and
/// an older copy that locks only one of them, keep it out as well. The system drops it when the process ends
/// in any way, and no program that it starts inherits it.
class FolderLock {
public:
    /// Makes the folder and a lock file in it if need be, and never waits. Holds nothing when another process
    /// holds either of the two, or when neither can be had.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    /// Another process held the folder or its lock file when this lock was made.
    bool isHeldElsewhere() const { return _isHeldElsewhere; }
    /// Why this process may not write in the folder now, in a few words; nothing while it holds it. First
    /// takes the one of the two that it lacks, where that can be had now, and never waits. It may not when
    /// another process holds either, when neither could be had at the start, or when the folder's path or
    /// its lock file's no longer names what this lock holds (either was removed or replaced). Once it gives a
    /// reason, it holds nothing and gives that reason for good.
    std::optional<std::string> check();

private:
    void release();

    std::filesystem::path _folderPath;
    int _folder = -1;
    int _file = -1;
    bool _isHeldElsewhere = false;
    std::optional<std::string> _trouble;
};

/// The running program's own file, whatever the working folder.
std::filesystem::path programFile();

}  // namespace platform
