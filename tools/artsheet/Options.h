#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

/// What the command line asks for.
struct Options {
    enum class Mode { HELP, LIST, SHEET, STILL };

    Mode mode = Mode::HELP;
    std::filesystem::path file;
    std::vector<std::string> keys;
    std::vector<std::filesystem::path> assetFolders;
    double zoom = 1;
    int every = 1;
    std::vector<int> frames;  ///< From 1; empty for all.
    platform::Argb background = 0xFF6B6649;
    bool showsCost = false;

    /// Throws `std::invalid_argument` for what it does not understand.
    static Options parse(std::span<char*> arguments);
    static std::string_view usage();

    bool shows(int frame) const;
};
