#pragma once

#include <deque>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/Resources.h"

/// The drawings and clip files in and under some folders, read from disk.
class AssetFolders {
public:
    /// Throws for a folder that cannot be read.
    explicit AssetFolders(std::span<const std::filesystem::path> folders);

    platform::Resources files() const { return platform::Resources(_files); }

private:
    std::deque<std::string> _texts;
    std::vector<platform::Resource> _files;
};
