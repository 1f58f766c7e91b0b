#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/graphics/PackedBitmap.h"

namespace platform {

DrawList::DrawList() {
    _steps.reserve(STEPS_KEPT);
    _last.reserve(STEPS_KEPT);
}

void DrawList::begin(std::optional<Argb> fill) {
    _steps.clear();
    _fill = fill;
    _isOpen = true;
}

void DrawList::draw(Bitmap& target, std::shared_ptr<const PackedBitmap> picture, const Matrix& matrix,
                    const DrawOptions& options) {
    if (!picture) return;
    if (!_isOpen) {
        target.draw(*picture, matrix, options);
        _isLastKnown = _isOpaque = false;
        return;
    }
    const PixelRect area = drawnArea(target.rect(), picture->rect(), matrix, options);
    const std::uint64_t serial = picture->serial();
    // Kept as it lands, so that a picture that moves by less than what brings it onto other pixels is the
    // same.
    const Matrix placed = drawnMatrix(picture->rect(), matrix, options);
    _steps.push_back({std::move(picture), serial, placed, options, area});
}

void DrawList::flush(Bitmap& target) {
    if (std::exchange(_isOpen, false)) drawSteps(target, target.rect());
    _isLastKnown = _isOpaque = false;
}

std::optional<PixelRect> DrawList::end(Bitmap& target) {
    const PixelRect whole = target.rect();
    if (!std::exchange(_isOpen, false)) {
        _steps.clear();
        _isLastKnown = _isOpaque = false;
        return std::nullopt;
    }
    const bool isKnown = isCovering(whole);
    std::optional<PixelRect> changed;
    if (isKnown && _isLastKnown) {
        changed = differingArea(whole);
    } else if (isKnown) {
        changed = whole;
    }
    drawSteps(target, changed.value_or(whole));
    const bool beginsOpaque = _fill ? alphaOf(*_fill) == 255 : isKnown;
    _isOpaque = beginsOpaque && std::ranges::none_of(_steps, [](const Step& step) {
                    return step.options.blend == BlendMode::ERASE;
                });

    std::swap(_steps, _last);
    _steps.clear();
    // The two take turns, so each is kept as large as the other, lest one grow in the frame after the other.
    _steps.reserve(_last.capacity());
    _lastFill = _fill;
    _isLastKnown = isKnown;
    return changed;
}

// An opaque picture that keeps to the pixel grid and covers the bitmap replaces every pixel.
bool DrawList::isCovering(const PixelRect& whole) const {
    if (_fill) return true;
    if (_steps.empty()) return false;
    const Step& first = _steps.front();
    const Matrix& matrix = first.matrix;
    const DrawOptions& options = first.options;
    const bool keepsGrid =
        options.snap && std::abs(matrix.a) == 1 && matrix.b == 0 && matrix.c == 0 && matrix.d == 1;
    return keepsGrid && first.area == whole && options.alpha >= 1 && options.blend == BlendMode::NORMAL &&
           first.picture->isOpaqueWhole();
}

// Each picture changes a pixel by what it was and by the picture alone, so what both lists begin with leaves
// the same pixels, and what both end with leaves them the same wherever they came to it the same.
PixelRect DrawList::differingArea(const PixelRect& whole) const {
    if (_fill != _lastFill) return whole;
    const auto [now, before] = std::ranges::mismatch(_steps, _last);
    const auto sameEnd = std::ranges::mismatch(_steps.rbegin(), std::make_reverse_iterator(now),
                                               _last.rbegin(), std::make_reverse_iterator(before));
    PixelRect area;
    for (auto step = now; step != sameEnd.in1.base(); ++step) area = area.united(step->area);
    for (auto step = before; step != sameEnd.in2.base(); ++step) area = area.united(step->area);
    return area;
}

void DrawList::drawSteps(Bitmap& target, const PixelRect& within) const {
    if (within.isEmpty()) return;
    if (_fill) target.fill(within, *_fill);
    const bool isWhole = within == target.rect();
    for (const Step& step : _steps) {
        if (step.area.intersected(within).isEmpty()) continue;
        DrawOptions options = step.options;
        if (!isWhole) options.within = options.within ? options.within->intersected(within) : within;
        target.draw(*step.picture, step.matrix, options);
    }
}

}  // namespace platform
