#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// Facts about the machine and the program, for a developer to read.
struct SystemInfo {
    std::string language;  ///< A code such as "en".
    std::string os;
    double pixelAspectRatio = 1;
    std::string runtime;  ///< One word for the backend.
    std::string version;  ///< Of the runtime.
    int screenDpi = 96;
    int screenWidth = 0;
    int screenHeight = 0;
    bool isDebugBuild = false;

    /// What holds whatever the backend: the language, the operating system and the kind of build.
    static SystemInfo ofProcess();
};

/// The memory that the process occupies.
std::size_t bytesInUse();
/// Hands memory that has been freed back to the system.
void reclaimMemory();
/// While on, each block of a quarter of a megabyte or more is mapped apart, and goes back to the system as
/// soon as it is freed: for work that many threads share, which would otherwise each keep what they freed.
void mapLargeBlocksApart(bool isOn);

}  // namespace platform
