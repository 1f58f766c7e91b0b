/*
 * Loads a game module in a scheduled task: it checks the file's size against its ELF header, opens
 * the library, finds the factory function, and hands the root or a reason to the matching handler.
 */
#include "platform/GameModule.h"

#include <dlfcn.h>
#include <link.h>

#include <fstream>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace platform {
namespace {

/// The system's loader crashes on a library whose end is missing, and the table of sections stands last.
bool isCutShort(const std::filesystem::path& file) {
    ElfW(Ehdr) header{};
    // A file that is absent or shorter than a header passes here, so that dlopen gives the reason.
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header))
        return false;
    const bool isLibrary = std::string_view(reinterpret_cast<const char*>(header.e_ident), SELFMAG) == ELFMAG;
    // With e_shoff 1000 and 10 entries of 64 bytes, the end is 1640, so a library of 1500 bytes is
    // cut short.
    const std::uintmax_t end = header.e_shoff + std::uintmax_t{header.e_shnum} * header.e_shentsize;
    return isLibrary && end > std::filesystem::file_size(file);
}

}  // namespace

Scheduler::Ticket loadGameModule(const std::string& fileName,
                                 std::function<void(std::shared_ptr<DisplayObject>)> onComplete,
                                 std::function<void(const std::string&)> onError) {
    return Platform::current().soon([=] {
        const auto file = programFile().parent_path() / std::filesystem::path(fileName).filename();
        if (isCutShort(file)) return onError(file.string() + ": the file is cut short");

        void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        // After a failed dlopen no lookup is made, so dlerror still tells of the opening.
        void* const entry = library ? dlsym(library, "makeModuleRoot") : nullptr;
        if (!entry) return onError(dlerror());
        onComplete(std::shared_ptr<DisplayObject>(reinterpret_cast<decltype(&makeModuleRoot)>(entry)()));
    });
}

}  // namespace platform
