#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// As many as the system follows when it opens a path.
constexpr int MAX_LINKS = 40;
/// Names of drafts that something else holds already are passed over, up to this many.
constexpr int MAX_DRAFT_TRIES = 100;
constexpr std::string_view DRAFT_ENDING = ".tmp";
/// What a `FolderLock` locks in its folder.
constexpr const char* LOCK_FILE = ".lock";

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : _number(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

    int get() const { return _number; }

private:
    int _number;
};

/// Where the file's bytes are kept: the end of its chain of links, if it is one. Sets `error` where a link on
/// the way cannot be looked at.
fs::path target(fs::path file, std::error_code& error) {
    for (int link = 0; link < MAX_LINKS; ++link) {
        const fs::file_status status = fs::symlink_status(file, error);
        if (status.type() == fs::file_type::not_found) error.clear();
        if (!fs::is_symlink(status)) break;
        const fs::path next = fs::read_symlink(file, error);
        if (error) break;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return file;
}

/// Opens what the path names so and locks it, never waiting: 0 when it holds it, else the reason.
int lockOpened(int& descriptor, const fs::path& path, int flags) {
    descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 0;
    const int failure = errno;
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
    return failure;
}

constexpr int FOLDER_LOCK_FLAGS = O_RDONLY | O_DIRECTORY;
constexpr int FILE_LOCK_FLAGS = O_RDWR | O_CREAT | O_NOFOLLOW;

/// Whether the path names what the descriptor has open, at the end of its links if it follows them; one that
/// has nothing open passes.
bool isStillAt(int descriptor, const fs::path& path, bool followsLinks) {
    if (descriptor < 0) return true;
    struct stat held = {};
    struct stat named = {};
    const int looked = followsLinks ? stat(path.c_str(), &named) : lstat(path.c_str(), &named);
    return looked == 0 && fstat(descriptor, &held) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

/// A name that this program has not used yet; its number tells which program left a draft behind.
fs::path draftName(const fs::path& file) {
    static int drafts = 0;
    return fs::path(file) +=
           "." + std::to_string(getpid()) + "." + std::to_string(++drafts) + std::string(DRAFT_ENDING);
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Whether the name is a draft of the file whose program has ended; drafts from before their names held the
/// program's number count as such.
bool isStaleDraft(std::string_view name, std::string_view fileName) {
    if (name == std::string(fileName) + std::string(DRAFT_ENDING)) return true;
    if (!name.starts_with(fileName) || !name.ends_with(DRAFT_ENDING)) return false;
    name = name.substr(fileName.size(), name.size() - fileName.size() - DRAFT_ENDING.size());
    const std::size_t dot = name.find('.', 1);
    if (!name.starts_with('.') || dot == std::string_view::npos) return false;
    const std::string_view process = name.substr(1, dot - 1);
    if (!isDigits(process) || !isDigits(name.substr(dot + 1)) || process.size() > 9) return false;
    const pid_t number = std::atoi(std::string(process).c_str());
    return number != getpid() && kill(number, 0) != 0 && errno == ESRCH;
}

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    try {
        return readPlainFile(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::string readPlainFile(const fs::path& file, std::size_t limit) {
    // Without waiting, a pipe opens at once, and is then refused.
    const Descriptor input(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat kind {};
    checked(fstat(input.get(), &kind));
    if (!S_ISREG(kind.st_mode))
        throw std::system_error(S_ISDIR(kind.st_mode) ? EISDIR : EINVAL, std::generic_category());

    // Some files of the system claim to be empty and never end, and take only reads of whole records.
    std::string bytes;
    char block[1 << 16];
    for (ssize_t count; (count = read(input.get(), block, sizeof block)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (bytes.size() + checked(count) > limit) throw std::system_error(EFBIG, std::generic_category());
        bytes.append(block, count);
    }
    return bytes;
}

void writeNewFile(const fs::path& file, std::string_view bytes) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        while (!bytes.empty()) bytes.remove_prefix(checked(write(output.get(), bytes.data(), bytes.size())));
        checked(fsync(output.get()));
    } catch (const std::system_error&) {
        unlink(file.c_str());
        throw;
    }
}

void replaceFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    std::error_code error;
    const fs::path kept = fs::absolute(target(file, error));
    if (error) throw std::system_error(error);
    const Descriptor folder(kept.parent_path(), O_RDONLY | O_DIRECTORY);

    fs::path draft;
    for (int attempt = 1;; ++attempt) {
        try {
            draft = draftName(kept);
            writeNewFile(draft, bytes);
            break;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == MAX_DRAFT_TRIES) throw;
        }
    }
    try {
        fs::rename(draft, kept);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    checked(fsync(folder.get()));
}

void removeStaleDrafts(const fs::path& file) {
    std::error_code error;
    const fs::path kept = target(file, error);
    const std::string fileName = kept.filename().string();
    for (const auto& entry : fs::directory_iterator(kept.parent_path(), error)) {
        if (entry.is_regular_file(error) && !entry.is_symlink(error) &&
            isStaleDraft(entry.path().filename().string(), fileName)) {
            fs::remove(entry.path(), error);
        }
    }
}

fs::path userDataFolder() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    if (chosen && fs::path(chosen).is_absolute()) return chosen;
    return homeFolder() / ".local/share";
}

FolderLock::FolderLock(const fs::path& folder) : _folderPath(folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The oldest copies lock the folder alone; later ones lock the lock file, and the folder only where the
    // file cannot be opened. Network file systems lock only what is open for writing, which a folder cannot
    // be; a plain file in it can, where the folder may be written to. The folder comes first, so that of two
    // copies that start together, the one that has it has the file too.
    int failure = lockOpened(_folder, folder, FOLDER_LOCK_FLAGS);
    if (failure != EWOULDBLOCK) failure = lockOpened(_file, folder / LOCK_FILE, FILE_LOCK_FLAGS);

    _isHeldElsewhere = failure == EWOULDBLOCK;
    if (_isHeldElsewhere) {
        release();
        _trouble = "another program holds it";
    } else if (_folder < 0 && _file < 0) {
        _trouble = std::error_code(failure, std::generic_category()).message();
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _folderPath(std::move(other._folderPath)),
      _folder(std::exchange(other._folder, -1)),
      _file(std::exchange(other._file, -1)),
      _isHeldElsewhere(other._isHeldElsewhere),
      _trouble(std::move(other._trouble)) {}

std::optional<std::string> FolderLock::check() {
    if (_trouble) return _trouble;
    const fs::path file = _folderPath / LOCK_FILE;
    // The folder may be a link to the one that is held.
    if (!isStillAt(_folder, _folderPath, true) || !isStillAt(_file, file, false)) {
        _trouble = "it or its lock file has been removed or replaced since this copy of the game locked it";
    } else if ((_folder < 0 && lockOpened(_folder, _folderPath, FOLDER_LOCK_FLAGS) == EWOULDBLOCK) ||
               (_file < 0 && lockOpened(_file, file, FILE_LOCK_FLAGS) == EWOULDBLOCK)) {
        _trouble = "another program holds it";
    }
    if (_trouble) release();
    return _trouble;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    for (int* descriptor : {&_folder, &_file}) {
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}

fs::path programFile() {
    return fs::read_symlink("/proc/self/exe");
}

}  // namespace platform
