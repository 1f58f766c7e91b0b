#include "platform/clips/ClipLibrary.h"

#include "platform/SystemInfo.h"
#include "platform/clips/Studio.h"
#include "platform/clips/script/Timeline.h"

namespace platform {
namespace {

/// Rasterised pieces beyond this many bytes are dropped before and after each clip, but for those that the
/// screen has shown since: few others are needed again.
constexpr std::size_t RASTER_BUDGET = 12 << 20;

// Renewed first, so that what a thread that builds ahead rasterises meanwhile lands in the new memory, and
// the old goes whole, straight back to the system. The heap is not trimmed here: what the pieces free in it
// is soon taken again, as they are read anew, and a trim interrupts every thread that paints.
void keepRastersWithinBudget(clips::Studio& studio) {
    if (!studio.painter.renewRastersBeyond(RASTER_BUDGET)) return;
    studio.gallery.release(&studio.painter.rasters());
}

std::function<void(const ClipError&)> orThrow(std::function<void(const ClipError&)> report) {
    if (report) return report;
    return [](const ClipError& error) { throw error; };
}

}  // namespace

ClipLibrary::ClipLibrary(Resources files, std::function<void(const ClipError&)> report)
    : _studio(std::make_shared<clips::Studio>(files, orThrow(std::move(report)))) {}

std::shared_ptr<Clip> ClipLibrary::make(std::string_view name) const {
    keepRastersWithinBudget(*_studio);
    // A clip that is done with may leave rasters that no other needs.
    return {instance(_studio, name).release(), [studio = _studio](Clip* clip) {
                delete clip;
                keepRastersWithinBudget(*studio);
            }};
}

std::unique_ptr<Clip> ClipLibrary::instance(const std::shared_ptr<clips::Studio>& studio,
                                            std::string_view name) {
    try {
        return std::make_unique<Clip>(studio, clips::Timeline(studio->script.clip(std::string(name))));
    } catch (const clips::Mistake& unknown) {
        throw ClipError(unknown.what());
    }
}

ClipSource ClipLibrary::source(const std::string& name) const {
    return {name, [studio = _studio, name] { return std::shared_ptr<Clip>(instance(studio, name)); },
            [studio = _studio] { keepRastersWithinBudget(*studio); }};
}

void ClipLibrary::releasePieces() {
    _studio->gallery.release();
    _studio->painter.release();
    reclaimMemory();
}

}  // namespace platform
