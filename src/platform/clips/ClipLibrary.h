#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Resources.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipError.h"

namespace platform {

/// Makes fresh instances of one clip, standing on frame 1.
struct ClipSource {
    std::string name;
    /// May run on any thread; it leaves the library's memory to `settle`.
    std::function<std::shared_ptr<Clip>()> make;
    /// Once a clip that `make` gave is done with, on any thread: lets go of the rasters beyond the library's
    /// budget. Empty when there is nothing to do.
    std::function<void()> settle{};
};

/// The clips and drawings of a set of files, in the format of docs/clips.md. Errors name the file and line.
class ClipLibrary {
public:
    /// Reads every ".clip" and ".svg"; their bytes must outlive the library and its clips. A mistake outside
    /// any clip goes to `report`, or is thrown when there is none; one inside waits until the clip is needed.
    explicit ClipLibrary(Resources files, std::function<void(const ClipError&)> report = {});

    /// Throws for a name that no file defines. Before it and after the clip, the rasters are kept within the
    /// library's budget.
    std::shared_ptr<Clip> make(std::string_view name) const;
    /// Defers `make`, and stays valid after the library has gone.
    ClipSource source(const std::string& name) const;
    /// Frees the rasterised pieces; they come back when a clip needs them.
    void releasePieces();

private:
    static std::unique_ptr<Clip> instance(const std::shared_ptr<clips::Studio>& studio,
                                          std::string_view name);

    std::shared_ptr<clips::Studio> _studio;
};

}  // namespace platform
