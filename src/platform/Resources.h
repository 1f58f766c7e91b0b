#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A file that is compiled into the program.
struct Resource {
    std::string_view name;  ///< Its path, such as "sounds/Click_mc.ogg".
    std::string_view bytes;
};

/// A view of a set of files; `embed_resources` of the build makes one.
class Resources {
public:
    explicit Resources(std::span<const Resource> files) : _files(files) {}

    /// The bytes of the file with that path; throws when there is none.
    std::string_view at(std::string_view name) const {
        for (const Resource& file : _files) {
            if (file.name == name) return file.bytes;
        }
        throw std::out_of_range("Missing resource '" + std::string(name) + "'.");
    }

    auto begin() const { return _files.begin(); }
    auto end() const { return _files.end(); }

private:
    std::span<const Resource> _files;
};

}  // namespace platform
