/*
 * Turns drawings, clips and sheets into frames, and keeps animations in a cache by key. The makers
 * cut out the pixels they need and end in addFrame, which packs them, shares one copy among equal
 * frames and notes the offset at which each is shown. For drawings and clips, framed trims the
 * picture and keeps its place, so that the offset still fits the smaller bitmap.
 */
#include "zelkor/ZelAnimation.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/Numbers.h"
#include "platform/clips/Clip.h"
#include "zelkor/ZelStorage.h"

using platform::Bitmap;
using platform::Matrix;
using platform::PackedBitmap;
using platform::Picture;
using platform::PixelRect;
using platform::toInt;

namespace {

/// The side of the clear frame that stands for one that shows nothing.
constexpr int EMPTY_SIDE = 2;

ZelStorage<std::shared_ptr<ZelAnimation>>& animationCache() {
    static ZelStorage<std::shared_ptr<ZelAnimation>> cache;
    return cache;
}

/// Every frame made so far, by the hash of its pixels, as long as any animation holds it.
class FrameStore {
public:
    std::shared_ptr<const PackedBitmap> packed(const Bitmap& bitmap) {
        // Packing and hashing are done before taking the lock, so other threads wait only for the
        // search.
        auto frame = std::make_shared<const PackedBitmap>(bitmap);
        const std::size_t hash = frame->hash();
        const std::scoped_lock locked(_lock);
        const auto [first, last] = _frames.equal_range(hash);
        for (auto found = first; found != last; ++found) {
            // Equal hashes don't prove equal pixels, so these are compared as well. A frame that
            // nobody holds any more locks to null and is passed over.
            if (auto kept = found->second.lock(); kept && *kept == *frame) return kept;
        }
        // Sweeps only once the list has more than doubled: if 3000 entries survived the last
        // sweep, the next comes above 6000. This spreads its cost over many additions.
        if (_frames.size() > 2 * _lastSweep) sweep();
        _frames.emplace(hash, frame);
        return frame;
    }

private:
    // Needs the lock, which packed holds already.
    void sweep() {
        std::erase_if(_frames, [](const auto& entry) { return entry.second.expired(); });
        _lastSweep = std::max<std::size_t>(_frames.size(), 1024);
    }

    std::mutex _lock;  ///< Over the list: the threads that build animations share it.
    std::unordered_multimap<std::size_t, std::weak_ptr<const PackedBitmap>> _frames;
    std::size_t _lastSweep = 1024;
};

FrameStore& frameStore() {
    static FrameStore store;
    return store;
}

/// The pixels within which a drawing with these bounds is captured.
PixelRect workArea(const platform::Rect& bounds) {
    const PixelRect content{toInt(std::floor(bounds.x)), toInt(std::floor(bounds.y)),
                            toInt(std::ceil(bounds.width)), toInt(std::ceil(bounds.height))};
    return content.grown(ZelAnimation::INDENT_FOR_FILTER);
}

/// The pixels of `area`; it is clear where it reaches outside the source.
Bitmap cutOut(const Bitmap& source, const PixelRect& area) {
    Bitmap part(area.width, area.height);
    part.copy(source, source.rect(), -area.x, -area.y);
    return part;
}

Bitmap cutOut(const Picture& picture, const PixelRect& area) {
    if (!picture.bitmap) return Bitmap(area.width, area.height);
    // Turns the area into the bitmap's own coordinates: for a picture placed at x = 10, an area
    // from x = 12 starts at column 2.
    return cutOut(*picture.bitmap, {area.x - picture.x, area.y - picture.y, area.width, area.height});
}

/// The visible pixels inside the work area, with `indent` clear ones around them.
Picture framed(Picture picture, const PixelRect& work, int indent) {
    // Cutting may leave clear edges or nothing visible, so the part is cropped again.
    if (picture.bitmap && picture.area().intersected(work) != picture.area()) {
        picture = Picture::cropped(cutOut(picture, work), work.x, work.y);
    }
    // Hands back the very same bitmap; makeFromClip can tell by its pointer that nothing was cut.
    if (picture.bitmap && indent == 0) return picture;

    // A picture without pixels starts as an empty rectangle at the corner of the work area.
    // Without an indent it is still empty here and gets a small clear square, so every frame has a
    // bitmap.
    PixelRect crop = (picture.bitmap ? picture.area() : PixelRect{work.x, work.y}).grown(indent);
    if (crop.isEmpty()) crop.width = crop.height = EMPTY_SIDE;
    return {std::make_shared<Bitmap>(cutOut(picture, crop)), crop.x, crop.y};
}

Bitmap mirrored(const Bitmap& source) {
    Bitmap mirror(source.width(), source.height());
    // Scaling by -1 puts the picture left of 0, and the shift brings it back: at a width of 10,
    // the edge at 0 lands on 10 and the one at 10 on 0.
    mirror.draw(source, Matrix().scale(-1, 1).translate(source.width(), 0));
    return mirror;
}

// Each cell counts with the gap behind it: a length of 100 with cells of 30, gaps of 2 and an
// outer space of 1 gives 99 / 32 = 3. A pitch of 0 or less gives no cells instead of a division by
// zero.
int cellsAlong(int length, int cell, const ZelSheet& sheet) {
    const int pitch = cell + sheet.spaceIn;
    return pitch > 0 ? (length - sheet.spaceOut) / pitch : 0;
}

}  // namespace

ZelAnimation::ZelAnimation(std::string name) : name(std::move(name)) {}

std::shared_ptr<ZelAnimation> ZelAnimation::toCache(std::shared_ptr<ZelAnimation> animation,
                                                    std::string_view key) {
    animationCache().set(key.empty() ? animation->name : key, animation);
    return animation;
}

std::shared_ptr<ZelAnimation> ZelAnimation::fromCache(std::string_view key) {
    if (auto animation = animationCache().get(key)) return animation;
    throw std::out_of_range("ZelAnimation: Missing animation '" + std::string(key) + "'.");
}

void ZelAnimation::removeFromCache(std::string_view key) {
    // Actors that still hold the animation find it empty from now on, and switchFrame then does
    // nothing. Packed frames live on where another animation shares them.
    if (const auto animation = animationCache().remove(key)) animation->destroy();
}

void ZelAnimation::clearCache() {
    for (const auto& [key, animation] : animationCache()) removeFromCache(key);
}

void ZelAnimation::destroy() {
    frames.clear();
    offsetX.clear();
    offsetY.clear();
}

void ZelAnimation::addFrame(const Bitmap& frame, double x, double y) {
    addFrame(frameStore().packed(frame), x, y);
}

// The three lists grow together, so one index serves them all. Width and height become the largest
// seen, perhaps from different frames.
void ZelAnimation::addFrame(std::shared_ptr<const PackedBitmap> frame, double x, double y) {
    width = std::max(width, frame->width());
    height = std::max(height, frame->height());
    frames.push_back(std::move(frame));
    offsetX.push_back(x);
    offsetY.push_back(y);
    totalFrames = static_cast<int>(frames.size());
}

void ZelAnimation::makeFromSprite(const platform::DisplayObject& drawing) {
    const PixelRect area = workArea(drawing.bounds());
    Bitmap work(area.width, area.height);
    // Moves the corner of the area to 0, 0, so that parts at negative coordinates land inside the
    // bitmap.
    drawing.paint(work, Matrix().translate(-area.x, -area.y), {.smoothing = false});
    const Picture frame = framed(Picture::cropped(work, area.x, area.y), area, 1);
    // Replaces earlier frames, where makeFromClip and makeFromGraphic add to them.
    destroy();
    addFrame(*frame.bitmap, frame.x, frame.y);
}

// Captures first and moves on afterwards, so the clip has to stand on its first frame at the call.
void ZelAnimation::makeFromClip(platform::Clip& clip, int indent) {
    // A picture that comes again is taken from the frames, not painted again: only the one at hand is ever
    // held whole, however many threads paint clips at once.
    struct Shown {
        std::size_t frame;
        int x;  ///< From the key's place.
        int y;
    };
    std::unordered_map<std::uint64_t, Shown> shown;
    const auto addShown = [&](const platform::PictureKey& key, const PixelRect& work) {
        const auto again = shown.find(key.signature);
        if (again == shown.end()) return false;
        const auto& [frame, x, y] = again->second;
        // Places are stored relative to the key, so a picture that has only moved is found again:
        // a frame at x = 7 under a key at 10 is kept as -3, and with the key at 50 it goes to 47.
        const PixelRect area{key.x + x, key.y + y, frames[frame]->width(), frames[frame]->height()};
        // A frame that would stick out of the work area must be cut, so it is painted anew.
        if (area.intersected(work) != area) return false;
        addFrame(frames[frame], area.x, area.y);
        return true;
    };

    for (int number = 1; number <= clip.totalFrames(); ++number) {
        const PixelRect work = workArea(clip.bounds());
        // A margin is cut afresh for every frame.
        const std::optional<platform::PictureKey> key = clip.pictureKey();
        if (indent != 0 || !key || !addShown(*key, work)) {
            const Picture picture = clip.picture();
            const Picture frame = framed(picture, work, indent);
            // Only an uncut picture may be remembered; a cut one would lack pixels when it comes
            // again elsewhere.
            if (key && frame.bitmap == picture.bitmap) {
                // Read before addFrame, so the size is the index that this frame is about to get.
                shown[key->signature] = {frames.size(), frame.x - key->x, frame.y - key->y};
            }
            addFrame(*frame.bitmap, frame.x, frame.y);
        }
        clip.gotoAndStop(number + 1);
        childNextFrame(clip);
    }
}

void ZelAnimation::childNextFrame(platform::Clip& clip) {
    for (platform::Clip* child : clip.nestedClips()) {
        // Deeper clips step first, while the child still stands on its old frame and holds the
        // clips that belong to it.
        childNextFrame(*child);
        child->nextFrame();
    }
}

void ZelAnimation::makeFromGraphic(const ZelBitmapSource& source, const ZelSheet& sheet, bool flip) {
    // Mirrors the whole sheet before cutting, so the cells of each row also come in reverse order.
    Bitmap bitmap = flip ? mirrored(source()) : source();
    if (sheet.frameWidth <= 0 && sheet.frameHeight <= 0) {
        return addFrame(bitmap, sheet.originX, sheet.originY);
    }

    // A side that isn't given spans the whole bitmap. The loops read these fields while addFrame
    // updates them, which works because every cell has just this size.
    width = sheet.frameWidth > 0 ? sheet.frameWidth : bitmap.width();
    height = sheet.frameHeight > 0 ? sheet.frameHeight : bitmap.height();
    for (int row = 0; row < cellsAlong(bitmap.height(), height, sheet); ++row) {
        for (int column = 0; column < cellsAlong(bitmap.width(), width, sheet); ++column) {
            // With an outer space of 1, gaps of 2 and a width of 30, column 2 starts at 1 + 2 * 32
            // = 65.
            const PixelRect cell{sheet.spaceOut + column * (width + sheet.spaceIn),
                                 sheet.spaceOut + row * (height + sheet.spaceIn), width, height};
            addFrame(cutOut(bitmap, cell), sheet.originX, sheet.originY);
        }
    }
}

std::shared_ptr<ZelAnimation> ZelAnimation::dublicateWithFrames(std::span<const int> indices,
                                                                std::string_view newName,
                                                                bool copyBitmaps) const {
    auto copy = std::make_shared<ZelAnimation>(newName.empty() ? name : std::string(newName));
    // Keeps the full size even if the largest frame isn't among those chosen.
    copy->width = width;
    copy->height = height;
    for (const int index : indices) {
        // Throws for an index outside the list, before the unchecked offsets are read with it.
        // Indices may repeat and come in any order.
        const auto& frame = frames.at(index);
        // A copied bitmap bypasses the frame store, so it is shared with no other animation.
        copy->addFrame(copyBitmaps ? std::make_shared<PackedBitmap>(*frame) : frame, offsetX[index],
                       offsetY[index]);
    }
    return copy;
}
