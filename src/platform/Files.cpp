#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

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

void writeToDisk(const fs::path& file, std::string_view bytes) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) bytes.remove_prefix(checked(write(output.get(), bytes.data(), bytes.size())));
    checked(fsync(output.get()));
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    if (std::error_code error; !fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream input(file, std::ios::binary);
    if (!input) return std::nullopt;
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return std::move(bytes).str();
}

void replaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path folderName = fs::absolute(file).parent_path();
    fs::create_directories(folderName);
    const Descriptor folder(folderName, O_RDONLY | O_DIRECTORY);
    flock(folder.get(), LOCK_EX);  // Two copies of the program take turns with the draft.

    const fs::path draft = fs::path(file) += ".tmp";
    try {
        writeToDisk(draft, bytes);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    checked(fsync(folder.get()));
}

fs::path programFile() {
    return fs::read_symlink("/proc/self/exe");
}

}  // namespace platform
