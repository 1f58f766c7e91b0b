/*
 * Steps a clip from its first frame to its last and keeps a picture of each frame that the options
 * ask for, at their zoom. Frames whose pictures share a bitmap also share one packed copy, so
 * later sums that go by address count it once.
 */
#include "Reel.h"

#include <algorithm>
#include <set>

#include "zelkor/ZelAnimation.h"

namespace {

/// Plays a clip by the loader's rules.
class Projector : private ZelAnimation {
public:
    void advance(platform::Clip& clip) {
        clip.nextFrame();
        childNextFrame(clip);
    }
};

}  // namespace

Reel::Reel(const platform::ClipLibrary& library, const std::string& key, const Options& options) : key(key) {
    const auto clip = library.make(key);
    totalFrames = clip->totalFrames();
    const auto zoom = platform::Matrix().scale(options.zoom, options.zoom);
    for (int number = 1; number <= totalFrames; ++number) {
        if (options.shows(number)) {
            const platform::Picture picture = clip->picture(zoom);
            // Compares the bitmaps' addresses, not their pixels. Two frames without a bitmap match
            // too, and share the null.
            const auto same = std::ranges::find_if(
                frames, [&](const Frame& frame) { return frame.picture.bitmap == picture.bitmap; });
            frames.push_back({number, picture,
                              same != frames.end() ? same->cached
                              : picture.bitmap     ? std::make_shared<platform::PackedBitmap>(*picture.bitmap)
                                                   : nullptr});
        }
        // Runs for unwanted frames as well, since the clip reaches frame 5 only by passing through
        // those before it.
        Projector().advance(*clip);
    }
    if (frames.empty()) throw std::out_of_range("it ends on frame " + std::to_string(totalFrames));
}

// A null bitmap enters the set like any other, so all the empty frames together count as one.
int Reel::distinctFrames() const {
    std::set<const platform::Bitmap*> bitmaps;
    for (const Frame& frame : frames) bitmaps.insert(frame.picture.bitmap.get());
    return static_cast<int>(bitmaps.size());
}

platform::PixelRect Reel::bounds() const {
    platform::PixelRect whole;
    for (const Frame& frame : frames) whole = whole.united(frame.picture.area());
    return whole;
}
