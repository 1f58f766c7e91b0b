/*
 * Moves a view over the world and collects what is drawn through it into one bitmap shown on the
 * stage. `update` works out the next scroll from the target or a drift back to zero, adds the
 * shake and limits the result. Drawing runs between `beginDraw` and `endDraw`, and goes to a mask
 * instead while one is open. Scroll is the negated world position: moving the view right makes it
 * smaller.
 */
#include "zelkor/ZelCamera.h"

#include "platform/Platform.h"
#include "zelkor/ZelEntity.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelMask.h"

namespace {

// How long each offset of a shake is held.
constexpr double JOLT_SECONDS = 0.04;

// For a world from 0 to 1000 and a view 400 wide, `farthestScroll` is 600: a scroll of 20 becomes
// 0, -700 becomes -600, and -300 stays.
double limit(double scroll, double nearEdge, double farthestScroll) {
    if (scroll > nearEdge) return nearEdge;
    return ZelMath::abs(scroll) > farthestScroll ? -farthestScroll : scroll;
}

double onePixelBack(double scroll) {
    return scroll > 0 ? scroll - 1 : scroll < 0 ? scroll + 1 : 0;
}

}  // namespace

ZelCamera::ZelCamera(double atX, double atY, int viewWidth, int viewHeight, double zoom)
    : x(atX),
      y(atY),
      width(viewWidth),
      height(viewHeight),
      bounds(ZelRect{x, y, width + 2.0, height + 2.0}),
      screenCenter{width * 0.5 * zoom, height * 0.5 * zoom},
      _bitmap(std::make_shared<platform::Bitmap>(width, height, backgroundColor)),
      _zoom(zoom) {
    _holder->x = x + screenCenter.x;
    _holder->y = y + screenCenter.y;
    placePicture();
}

void ZelCamera::destroy() {
    if (!_holder) return;
    const auto held = hold();
    target.reset();
    ZelG::removeCamera(*this);

    _picture->bitmap.reset();
    _picture->removeFromParent();
    _holder->removeFromParent();
    // A null `_holder` marks the camera as destroyed: `update` and a second `destroy` return at
    // once. The drawing methods test `_bitmap` likewise.
    _holder.reset();
    _bitmap.reset();
}

void ZelCamera::update() {
    if (!_holder) return;
    // Copied before the check below, so that an inactive camera can still be hidden or shown.
    _holder->visible = visible;
    if (!exists || !active) return;

    ZelPoint next = scroll;
    if (target) {
        if (followStyle != STYLE_VERTICAL) {
            next.x -=
                followStep(scroll.x, screenCenter.x, target->property(positionPropertyX), target->velocity.x);
        }
        if (followStyle != STYLE_HORIZONTAL) {
            next.y -=
                followStep(scroll.y, screenCenter.y, target->property(positionPropertyY), target->velocity.y);
        }
    } else if (!bounds) {
        return;
    } else if (!_isShake) {
        next.set(onePixelBack(scroll.x), onePixelBack(scroll.y));
    }
    // The shake is added before limiting, so it cannot push the view past the bounds.
    scroll = limited(next.incrementPoint(stepShake()));
}

double ZelCamera::followStep(double current, double centre, double position, double velocity) const {
    // The result is subtracted from the scroll. With centre 200, a resting target at 500 and a
    // scroll of -100, `desired` is -300; a `smoothFactor` of 0.5 gives a step of 100, and the
    // scroll becomes -200.
    const double desired = centre - position - velocity * ZelG::elapsed * leadingFactor;
    const double step = (current - desired) * smoothFactor;
    return roundPosition ? ZelMath::ceil(step + (step > 0 ? 0.0000001 : -0.0000001)) : step;
}

void ZelCamera::shake(double intensity, int count) {
    const double side = platform::random() > 0.5 ? -1 : 1;
    _shaker.clear();
    // Offsets are taken from the back, so the swings shrink. Intensity 2 and count 4 store reaches
    // 0, -2, 4, -6; `stepShake` halves them and plays -3, 2, -1, 0. Ending on 0 means that nothing
    // is added when the shake runs out.
    for (int i = 0; i < count; ++i) {
        const double reach = (i % 2 == 0 ? intensity : -intensity) * i;
        _shaker.push_back({side * reach, reach});
    }
    _shakePos = {};
    _shakerDelay = 0;
    _isShake = true;
}

ZelPoint ZelCamera::stepShake() {
    if (!_isShake) return {};
    _shakerDelay -= ZelG::elapsed;
    if (_shakerDelay <= 0) {
        _shakerDelay = JOLT_SECONDS;
        _isShake = !_shaker.empty();
        if (_isShake) {
            _shakePos = _shaker.back();
            _shaker.pop_back();
        }
    }
    return _shakePos.copy().multiply(0.5);
}

void ZelCamera::follow(std::shared_ptr<ZelEntity> followed, FollowStyle style) {
    target = std::move(followed);
    followStyle = style;
}

void ZelCamera::focusOn(double worldX, double worldY) {
    scroll = limited({width - worldX - screenCenter.x, height - worldY - screenCenter.y});
}

void ZelCamera::setBounds(int left, int top, int worldWidth, int worldHeight) {
    bounds.emplace().set(left, top, worldWidth, worldHeight);
    // Applies the new limits at once, but as an ordinary update: a follow or a shake advances a
    // step too.
    update();
}

ZelRect ZelCamera::view(ZelPoint scrollFactor) const {
    // At zoom 2, a view 400 wide shows 200 world pixels. With scroll -100 and factor 1 they start
    // at 100, or at 200 in the centre style, which trims both sides equally.
    ZelRect shown{-scroll.x * scrollFactor.x, -scroll.y * scrollFactor.y, width / _zoom, height / _zoom};
    if (_zoomStyle == ZOOM_STYLE_CENTER) {
        shown.x += (width - shown.width) * 0.5;
        shown.y += (height - shown.height) * 0.5;
    }
    return shown;
}

ZelPoint ZelCamera::limited(ZelPoint wanted) const {
    return bounds ? ZelPoint{limitByX(wanted.x), limitByY(wanted.y)} : wanted;
}

double ZelCamera::limitByX(double scrollX) const {
    return limit(scrollX, bounds->left(), bounds->right() - width);
}

double ZelCamera::limitByY(double scrollY) const {
    return limit(scrollY, bounds->top(), bounds->bottom() - height);
}

void ZelCamera::beginDraw() {
    if (_bitmap) _drawn.begin(fillBackground ? std::optional(backgroundColor) : std::nullopt);
}

// The frame's damage is where the draw list found this frame's pictures to differ from the last one's. It is
// reported only for an opaque picture, which the stage can copy onto the screen as it is.
void ZelCamera::endDraw() {
    if (!_bitmap) return;
    const auto damage = _drawn.end(*_bitmap);
    _picture->addDamage(_drawn.isOpaque() ? damage : std::nullopt);
}

platform::Bitmap* ZelCamera::buffer() {
    if (!_bitmap) return nullptr;
    if (_mask) return &_mask->openBuffer();
    // The caller writes to the bitmap directly, so pictures still waiting in the draw list must
    // land first to stay underneath.
    flushOwn();
    return _bitmap.get();
}

void ZelCamera::draw(std::shared_ptr<const platform::PackedBitmap> picture, const platform::Matrix& matrix,
                     const platform::DrawOptions& options) {
    if (_mask) {
        _mask->draw(std::move(picture), matrix, options);
    } else if (_bitmap) {
        // Between frames it is drawn at once, as the pointer's own picture is.
        if (!_drawn.isOpen()) _picture->addDamage(std::nullopt);
        _drawn.draw(*_bitmap, std::move(picture), matrix, options);
    }
}

void ZelCamera::flushOwn() {
    _drawn.flush(*_bitmap);
    _picture->addDamage(std::nullopt);
}

void ZelCamera::beginDrawMask(ZelMask& mask) {
    // Masks do not nest: a second one is ignored while the first is open, and `endDrawMask`
    // ignores it too.
    if (_mask || !mask.buffer || !_bitmap) return;
    _mask = &mask;
    _maskOffset.set(mask.globalX, mask.globalY);
    mask.beginDraw();
}

// The mask's picture is drawn as any other, so that the frame's damage stays known.
void ZelCamera::endDrawMask(ZelMask& mask) {
    if (_mask != &mask) return;
    // Cleared before the draw below, which would otherwise go back into the mask.
    _mask = nullptr;
    _maskOffset = {};
    draw(mask.endDraw(), platform::Matrix().translate(mask.globalX, mask.globalY), {});
}

void ZelCamera::setZoom(double zoom) {
    _zoom = zoom;
    placePicture();
}

void ZelCamera::setZoomStyle(std::string_view style) {
    _zoomStyle = style;
    placePicture();
}

void ZelCamera::placePicture() {
    // For width 400 at zoom 2 the centre style gives x = -400, so the picture grows evenly around
    // the holder. Otherwise x stays -200 and it grows right and down.
    const double half = _zoomStyle == ZOOM_STYLE_CENTER ? 0.5 * _zoom : 0.5;
    _picture->scaleX = _picture->scaleY = _zoom;
    _picture->x = -width * half;
    _picture->y = -height * half;
}
