#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/clips/Picture.h"
#include "platform/display/DisplayObject.h"

namespace platform {

namespace clips {
enum class Lifetime;
struct Layer;
struct Studio;
class Timeline;
}  // namespace clips

/// One instance of an animated vector clip, made by a `ClipLibrary`. It never plays by itself. Going to a
/// frame or drawing it throws a `ClipError` when the art has a mistake there.
class Clip : public DisplayObject {
public:
    /// `depth` counts the clips around it.
    Clip(std::shared_ptr<clips::Studio> studio, const clips::Timeline& timeline, int frame = 1,
         int depth = 0);
    ~Clip() override;

    int totalFrames() const;
    /// From 1.
    int currentFrame() const { return _frame; }
    /// The frame is held within the clip.
    void gotoAndStop(int frame);
    /// Stays on the last frame.
    void nextFrame() { gotoAndStop(_frame + 1); }

    /// The named clips that stand directly in this one on the frame shown, back to front. Each keeps a frame
    /// of its own; a `use` without a name is no clip, but layers that follow this one's frame.
    std::vector<Clip*> nestedClips();
    /// The nested clip of that name, whose `visible`, frame and pointer events count; throws when there is
    /// none.
    Clip& child(std::string_view name);

    /// The frame shown, to keep: with its glows, as seen through the matrix. Equal poses share their bitmap
    /// while it is held, also across clips.
    Picture picture(const Matrix& matrix = {}) const;
    /// What tells that picture from others without painting it; none when the frame shows nothing.
    std::optional<PictureKey> pictureKey(const Matrix& matrix = {}) const;

    Rect bounds() const override;
    PixelRect paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;
    bool hitTest(Point local, HitPath& parts) override;

private:
    using Pose = std::vector<clips::Layer>;

    Picture painted(const Matrix& matrix, clips::Lifetime lifetime) const;
    void strikePose(int frame);
    Clip& nest(const std::string& name, const clips::Timeline& timeline, int frame, int depth);
    /// A copy of the pose through the matrix, with each nested clip replaced by what it shows.
    static Pose flattened(Pose pose, const Matrix& matrix);
    static bool hitPose(const Pose& pose, Point point, HitPath& parts);

    std::shared_ptr<clips::Studio> _studio;
    std::unique_ptr<clips::Timeline> _timeline;
    int _frame;
    int _depth;
    Pose _pose;
    std::vector<std::shared_ptr<Clip>> _nested;  ///< All that have ever shown.
    std::vector<Clip*> _shownNested;
    mutable Picture _shown;  ///< Held so that an unchanged clip is not painted again.
};

}  // namespace platform
