/*
 * Works out the settings of one layer at one frame and gives them out by property or by name. The
 * constructor evaluates the layer's own settings first, then those of its keyframes, which take
 * their place. `_entries` keeps every value in the order it was set, and `_slots` leads from a
 * property to its latest entry. The entries point to settings of the parsed lines, which must
 * therefore outlive them.
 */
#include "platform/clips/script/Properties.h"

#include <algorithm>
#include <cmath>

namespace platform::clips {
namespace {

struct Key {
    double frame;
    Value value;
    const Line* line;
};

/// The keyframes of one property on either side of the frame shown.
struct Track {
    explicit Track(const Setting& named) : setting(&named) {}

    const Setting* setting;
    std::optional<Key> before{};
    std::optional<Key> after{};
    std::string ease{};  ///< Of `before`.

    Value at(int frame, const std::string& layerEase) const {
        // Ahead of the first keyframe its value already holds, and past the last one that value
        // stays. At least one side is there, because `offerKeyframe` fills one as soon as it makes
        // a track.
        if (!before) return after->value;
        if (!after || before->frame == frame) return before->value;
        // `before` is at or ahead of the frame and `after` is past it, so the divisor is above 0.
        // Between keyframes at 10 and 20, frame 13 has a share of 0.3, which the ease `in` turns
        // into 0.09.
        double share = (frame - before->frame) / (after->frame - before->frame);
        if (const std::string& name = ease.empty() ? layerEase : ease; !name.empty()) {
            share = before->line->place.blame([&] { return easeNamed(name); })(share);
        }
        return before->value.toward(after->value, share);
    }
};

void offerKeyframe(std::vector<Track>& tracks, const Line& keyframe, const Scope& scope, int frame) {
    const double at = keyframe.argument(scope).number();
    for (const Setting& setting : keyframe.settings) {
        if (setting.property == Property::EASE) continue;
        // Matched by name, since different parameters have the same property.
        auto track = std::ranges::find(tracks, setting.name, [](const Track& t) { return t.setting->name; });
        if (track == tracks.end()) {
            tracks.emplace_back(setting);
            track = tracks.end() - 1;
        }

        // Keyframes may come in any order, as only the nearest on each side is kept. Of two on the
        // same frame, the earlier line is the one approached and the later line the one left.
        if (at > frame) {
            if (track->after && track->after->frame <= at) continue;
            track->after = Key{at, setting.value.evaluate(scope), &keyframe};
        } else if (!track->before || track->before->frame <= at) {
            track->before = Key{at, setting.value.evaluate(scope), &keyframe};
            const Setting* ease = keyframe.setting("ease");
            // Cleared when this keyframe names no ease, or that of the keyframe it replaces would
            // linger.
            track->ease = ease ? ease->value.evaluate(scope).text() : "";
        }
    }
}

Mistake wrongKind(std::string_view name, const Value& value, const char* kind) {
    return Mistake(inQuotes(name) + " must be " + kind + ", not " + inQuotes(value.text()));
}

}  // namespace

Properties::Properties(const Script& script, const Line& layer, Scope& scope, int frame) {
    _entries.reserve(layer.settings.size() + (layer.hasKeyframes ? 4 : 0));
    for (const Setting& setting : layer.settings) set(setting, setting.value.evaluate(scope));
    if (layer.hasKeyframes) applyKeyframes(script, layer, scope, frame);
}

void Properties::set(const Setting& setting, Value value) {
    _entries.push_back({&setting, std::move(value)});
    // Counts entries from 1, so the first one gives 1. All parameters share one slot and are told
    // apart only by `takeParameter`.
    _slots[index(setting.property)] = static_cast<std::uint8_t>(_entries.size());
}

void Properties::applyKeyframes(const Script& script, const Line& layer, Scope& scope, int frame) {
    std::vector<Track> tracks;
    const auto visit = [&](const Line& line) {
        if (line.keyword == Keyword::KEYFRAME) offerKeyframe(tracks, line, scope, frame);
    };
    script.walk(layer.children, scope, std::cref(visit));
    // Read before the tracks are set; it is the ease for keyframes that name none.
    const std::string ease = word(Property::EASE);
    for (const Track& track : tracks) set(*track.setting, track.at(frame, ease));
}

double Properties::finiteNumber(const Entry& entry) {
    const auto number = entry.value.asNumber();
    // Also refuses infinity and NaN, which a division by 0 in an expression can give.
    if (!number || !std::isfinite(*number)) throw wrongKind(entry.setting->name, entry.value, "a number");
    return *number;
}

Argb Properties::color(Property property, Argb otherwise) const {
    if (!has(property)) return otherwise;
    const auto& [setting, value] = entry(property);
    const auto color = value.asColor();
    if (!color) throw wrongKind(setting->name, value, "a colour");
    return *color;
}

std::string Properties::word(Property property) const {
    return has(property) ? entry(property).value.text() : "";
}

// Goes through all entries, so that a keyframe's value wins over the layer's own and both count as
// taken. Emptying the slot keeps a parameter called `x`, say, from also acting as the property.
std::optional<Value> Properties::takeParameter(std::string_view name) {
    std::optional<Value> taken;
    for (Entry& entry : _entries) {
        if (!entry.setting || entry.setting->name != name) continue;
        _slots[index(entry.setting->property)] = ABSENT;
        entry.setting = nullptr;
        taken = std::move(entry.value);
    }
    return taken;
}

// To be called once the clip's parameters have been taken, as whatever is left beyond `FRAME`
// counts as unknown: `size=5` fails unless the clip took a `size`.
void Properties::rejectUnknownParameters(const std::string& clip) const {
    for (const Entry& entry : _entries) {
        if (entry.setting && entry.setting->property > Property::FRAME) {
            throw Mistake("the clip " + inQuotes(clip) + " has no parameter " +
                          inQuotes(entry.setting->name));
        }
    }
}

}  // namespace platform::clips
