// Preloaded into a program, appends a line to the file named by FLUSH_LOG for each write to a file, each
// flush of a file or folder to disk and each rename, in the order of the calls: "write PATH", "flush PATH"
// and "rename FROM TO", parted by tabs. Writes to pipes and terminals are left out.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

ssize_t realWrite(int descriptor, const void* bytes, size_t count) {
    static const auto real = next<ssize_t(int, const void*, size_t)>("write");
    return real(descriptor, bytes, count);
}

std::string pathOf(int descriptor) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void note(const std::string& line) {
    static const int log = [] {
        const char* name = std::getenv("FLUSH_LOG");
        return name ? open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    if (log >= 0) realWrite(log, line.data(), line.size());
}

void noteOn(const char* what, int descriptor) {
    const std::string path = pathOf(descriptor);
    if (path.starts_with('/')) note(what + ("\t" + path) + "\n");
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    const ssize_t written = realWrite(descriptor, bytes, count);
    if (written > 0) noteOn("write", descriptor);
    return written;
}

extern "C" int fsync(int descriptor) {
    static const auto real = next<int(int)>("fsync");
    const int result = real(descriptor);
    if (result == 0) noteOn("flush", descriptor);
    return result;
}

extern "C" int fdatasync(int descriptor) {
    static const auto real = next<int(int)>("fdatasync");
    const int result = real(descriptor);
    if (result == 0) noteOn("flush", descriptor);
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = next<int(const char*, const char*)>("rename");
    const int result = real(from, to);
    if (result == 0) note("rename\t" + std::string(from) + "\t" + to + "\n");
    return result;
}
