/*
 * Turns a frame of a timeline into a pose, a list of layers in which nested clips stand as
 * pointers, and answers drawing, bounds and hits from it. The pose is struck again only when the
 * posed frame changes, while nested clips may change at any time, so drawing and bounds flatten a
 * fresh copy on each call. Hit tests walk the pose itself, since they have to name the clips.
 */
#include "platform/clips/Clip.h"

#include <algorithm>

#include "platform/clips/Poser.h"

namespace platform {

using clips::Group;
using clips::Layer;
using clips::Lifetime;
using clips::Timeline;

// `_frame` is clamped through `totalFrames()`, which reads `_timeline`, so the timeline must stay
// declared before it.
Clip::Clip(std::shared_ptr<clips::Studio> studio, const Timeline& timeline, int frame, int depth)
    : _studio(std::move(studio)),
      _timeline(std::make_unique<Timeline>(timeline)),
      _frame(std::clamp(frame, 1, totalFrames())),
      _depth(depth) {
    strikePose(_frame);
}

Clip::~Clip() = default;

int Clip::totalFrames() const {
    return _timeline->frames();
}

void Clip::gotoAndStop(int frame) {
    if (_timeline->posedFrame(frame) != _timeline->posedFrame(_frame)) strikePose(frame);
    _frame = std::clamp(frame, 1, totalFrames());
}

void Clip::strikePose(int frame) {
    // Emptied before posing, because `nest` treats the clips in this list as already taken.
    _shownNested.clear();
    _pose = clips::Poser::pose(*_studio, *_timeline, frame, _depth, std::bind_front(&Clip::nest, this));
}

// Reuses an instance of the same name and definition, which keeps its own frame; `frame` counts
// only for a new one. Two uses named "eye" in one pose get two instances, since the second finds
// the first already in `_shownNested`.
Clip& Clip::nest(const std::string& nestedName, const Timeline& timeline, int frame, int depth) {
    auto found = std::ranges::find_if(_nested, [&](const auto& clip) {
        return clip->name == nestedName && &clip->_timeline->clip() == &timeline.clip() &&
               std::ranges::count(_shownNested, clip.get()) == 0;
    });
    if (found == _nested.end()) {
        found = _nested.insert(found, std::make_shared<Clip>(_studio, timeline, frame, depth));
        (*found)->name = nestedName;
    }
    return *_shownNested.emplace_back(found->get());
}

std::vector<Clip*> Clip::nestedClips() {
    return _shownNested;
}

Clip& Clip::child(std::string_view childName) {
    const auto found = std::ranges::find(_shownNested, childName, &Clip::name);
    if (found != _shownNested.end()) return **found;
    const clips::Definition& clip = _timeline->clip();
    throw clip.line->place.error(clips::inQuotes(clip.name) + " shows no clip named " +
                                 clips::inQuotes(childName));
}

// A group's layers take the same matrix as the group, not the group's own on top: both are given
// in the same space. A nested clip's layers go through its placement and then through the layer's
// matrix, which includes `matrix` by then. A hidden clip becomes an empty group.
Clip::Pose Clip::flattened(Pose pose, const Matrix& matrix) {
    for (Layer& layer : pose) {
        layer.matrix.concat(matrix);
        if (auto* group = std::get_if<Group>(&layer.content)) {
            group->layers = flattened(std::move(group->layers), matrix);
        } else if (auto* const* nested = std::get_if<Clip*>(&layer.content)) {
            const Clip& clip = **nested;
            Pose shown = clip.visible ? flattened(clip._pose, clip.placement().concat(layer.matrix)) : Pose{};
            layer.content = Group{std::move(shown), {.alpha = std::clamp(clip.alpha, 0.0, 1.0)}};
        }
    }
    return pose;
}

Picture Clip::picture(const Matrix& matrix) const {
    return painted(matrix, Lifetime::LASTING);
}

std::optional<PictureKey> Clip::pictureKey(const Matrix& matrix) const {
    return clips::Painter::keyOf(flattened(_pose, {}), matrix);
}

Picture Clip::painted(const Matrix& matrix, Lifetime lifetime) const {
    return _timeline->clip().line->place.blame(
        [&] { return _studio->painter.paint(flattened(_pose, {}), matrix, lifetime); });
}

Rect Clip::bounds() const {
    return boundsOf(flattened(_pose, {}));
}

PixelRect Clip::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    // The painter holds bitmaps only weakly. The old picture is let go after the look-up, so an
    // unchanged pose still finds its bitmap.
    _shown = painted(matrix, Lifetime::PASSING);
    if (!_shown.bitmap) return {};
    return target.draw(*_shown.bitmap, Matrix().translate(_shown.x, _shown.y), options);
}

bool Clip::hitTest(Point local, HitPath& parts) {
    return hitPose(_pose, local, parts);
}

bool Clip::hitPose(const Pose& pose, Point point, HitPath& parts) {
    // Goes from front to back and stops at the first hit. Layers that are neither group nor clip
    // count by their bounds, not their pixels.
    return std::any_of(pose.rbegin(), pose.rend(), [&](const Layer& layer) {
        if (const auto* group = std::get_if<Group>(&layer.content)) {
            const bool isCutAway = group->mask && !layer.matrix.apply(group->mask->area).contains(point);
            return !isCutAway && hitPose(group->layers, point, parts);
        }
        auto* const* nested = std::get_if<Clip*>(&layer.content);
        if (!nested) return boundsOf(layer).contains(point);

        Clip& clip = **nested;
        const auto toClip = clip.placement().concat(layer.matrix).inverted();
        if (!clip.visible || !toClip || !clip.hitTest(toClip->apply(point), parts)) return false;
        // Added after the inner test has returned, so the innermost clip comes first.
        parts.push_back(clip.shared_from_this());
        return true;
    });
}

}  // namespace platform
