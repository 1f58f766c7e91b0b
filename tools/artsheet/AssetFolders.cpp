/*
 * Collects the .svg and .clip files under the folders in a set, which orders them by path and
 * drops repeats, and then reads each one whole.
 */
#include "AssetFolders.h"

#include <set>

#include "platform/Files.h"

AssetFolders::AssetFolders(std::span<const std::filesystem::path> folders) {
    std::set<std::filesystem::path> paths;
    for (const auto& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path& path = entry.path();
            if (path.extension() == ".svg" || path.extension() == ".clip") paths.insert(path);
        }
    }
    for (const auto& path : paths) {
        auto bytes = platform::readFile(path);
        if (!bytes) throw std::runtime_error("cannot read " + path.string());
        // A deque leaves its earlier strings in place as it grows.
        _files.push_back({_texts.emplace_back(path.string()), _texts.emplace_back(std::move(*bytes))});
    }
}
