/*
 * Plays effects from one bank at a shared volume, and works out volume and pan for those with a
 * place on the screen. init comes first: it loads the bank and sets the centre and radius that
 * heardFrom measures by.
 */
#include "lib/sounds.h"

#include "lib/orvMath.h"
#include "platform/display/DisplayContainer.h"

namespace {

constexpr double QUIETEST_VOLUME = 0.001;
constexpr double WIDTHS_PER_RADIUS = 1.4;

}  // namespace

void sounds::init(double width, double height) {
    snd.load(CATALOGUE);
    vol = DEFAULT_VOLUME;
    sndEnable = true;
    stageRadius = width / WIDTHS_PER_RADIUS;
    cenX = width / 2;
    cenY = height / 2;
}

void sounds::PlaySnd(std::string_view name, double range, const platform::DisplayObject* source) {
    if (!sndEnable || vol < QUIETEST_VOLUME) return;
    const bool isPlaced = source && source->parent();
    snd.at(name).play(0, 1, isPlaced ? heardFrom(*source, range) : platform::SoundTransform{.volume = vol});
}

platform::SoundTransform sounds::heardFrom(const platform::DisplayObject& source, double range) {
    const platform::Point place = source.parent()->localToGlobal({source.x, source.y});
    const orvVector offset(place.x - cenX, place.y - cenY);
    // With vol 0.9, range 1 and a radius of 500, a source 250 pixels away gets 0.45; past the
    // radius the result turns negative and is trimmed to 0.
    const double volume = orvMath::RemapVal(offset.len(), 0, range * stageRadius, vol, 0);
    return {.volume = orvMath::trimToRange(volume, 0, 1),
            .pan = orvMath::trimToRange(offset.x / (stageRadius / 2), -1, 1)};
}
