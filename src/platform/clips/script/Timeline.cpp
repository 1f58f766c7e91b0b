/*
 * Settles the parameters of a clip and then tells which pose shows on a frame and which names that
 * pose sees. A parameter comes from the caller if it gives one, else from the clip's own line,
 * else it is 1.
 */
#include "platform/clips/script/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace platform::clips {

Timeline::Timeline(const Definition& clip, Properties* caller) : _clip(&clip), _scope(clip.scope) {
    const Line& line = *clip.line;
    const auto valueOf = [&](std::string_view name) {
        if (auto given = caller ? caller->takeParameter(name) : std::nullopt) return std::move(*given);
        const Setting* own = line.setting(name);
        return own ? line.place.blame([&] { return own->value.evaluate(_scope); }) : Value(1);
    };
    const auto countOf = [&](std::string_view name) {
        // A word that is no number counts as 0 and is refused below; 2.4 becomes 2.
        const int count = toInt(std::round(valueOf(name).asNumber().value_or(0)));
        if (count < 1) throw line.place.error(inQuotes(name) + " must be a number, 1 or more");
        return count;
    };

    // Bound in the order of the line, so a default can use the parameters before it. `frames` and
    // `step` come last and can use them all.
    for (const Setting& setting : line.settings) {
        if (setting.name != "frames" && setting.name != "step")
            _scope.bind(setting.name, valueOf(setting.name));
    }
    _frames = countOf("frames");
    _step = countOf("step");
    // Must follow all the taking, or valid parameters would still be there to be rejected.
    if (caller) caller->rejectUnknownParameters(clip.name);
}

int Timeline::posedFrame(int frame) const {
    // With 8 frames and a step of 3, frames 1 to 3 show 1, 4 to 6 show 4, 7 shows 7, and 8 shows
    // itself, as the last frame does with any step.
    return frame >= _frames ? _frames : 1 + (std::max(frame, 1) - 1) / _step * _step;
}

Scope Timeline::scopeAt(int posedFrame) const {
    Scope scope = _scope;
    scope.bind("frames", _frames);
    scope.bind("frame", posedFrame);
    // Runs from 0 on the first frame to 1 on the last; a clip of one frame stays at 0 instead of
    // dividing by zero.
    scope.bind("t", (posedFrame - 1.0) / std::max(_frames - 1, 1));
    return scope;
}

}  // namespace platform::clips
