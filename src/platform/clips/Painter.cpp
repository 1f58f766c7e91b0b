/*
 * Paints a flattened pose in two passes. `place` first moves the layers onto the pixel grid,
 * rounds them and gives each its box; a signature of the result then looks up a bitmap that is
 * still held. Only when there is none does a `Sheet` paint the layers, with a further sheet for
 * each group whose effects need one. The record of signatures is shared between threads under
 * `_lock`, but the painting itself runs outside it.
 */
#include "platform/clips/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/clips/ClipError.h"
#include "platform/clips/Signature.h"
#include "platform/graphics/Glow.h"

namespace platform::clips {
namespace {

constexpr int LONGEST_SIDE = 8192;
/// Places and shapes are rounded this finely, so that poses which differ by less than the eye sees are one.
constexpr double PLACE_STEPS = 16;
constexpr double SHAPE_STEPS = 4096;

// Halves go up for negative values too, so a shift by whole pixels never changes the rounding. In
// steps of 16, 10.3 becomes 165 / 16 = 10.3125.
double rounded(double value, double steps) {
    return std::floor(value * steps + 0.5) / steps;
}

Glow glowOf(const Effects& effects) {
    return {effects.glow, alphaOf(effects.glow) / 255.0, effects.blur, effects.blur, effects.strength, 2};
}

PixelRect place(Pose& pose, const Matrix& view);

PixelRect placeGroup(Group& group, const Matrix& maskMatrix, const Matrix& view) {
    const PixelRect content = place(group.layers, view);
    if (content.isEmpty()) return {};
    if (group.mask) {
        // A mask squashed to a line or a point lets nothing through.
        if (!maskMatrix.inverted() || group.mask->area.isEmpty()) return {};
        return content.intersected(PixelRect::around(maskMatrix.apply(group.mask->area)));
    }
    // The blur is given in the clip's units: a view that doubles the size turns 4 into 8. It is
    // scaled before the glow's reach is taken, and stays in the group for the painting.
    group.effects.blur *= std::hypot(view.a, view.b);
    return group.effects.glow ? content.grown(glowOf(group.effects).reach()) : content;
}

PixelRect placeLayer(Layer& layer, const Matrix& view) {
    Matrix& matrix = layer.matrix.concat(view);
    for (double* part : {&matrix.a, &matrix.b, &matrix.c, &matrix.d}) *part = rounded(*part, SHAPE_STEPS);
    auto* const* artwork = std::get_if<Artwork*>(&layer.content);
    // Only upright artwork that asks for it lands on whole pixels; the rest keeps sixteenths, so
    // that slow movement stays smooth.
    const bool snaps = artwork && isUpright(matrix) && (*artwork)->snapsToPixels();
    for (double* part : {&matrix.tx, &matrix.ty}) *part = rounded(*part, snaps ? 1 : PLACE_STEPS);

    if (auto* group = std::get_if<Group>(&layer.content)) return placeGroup(*group, matrix, view);
    const Rect bounds = boundsOf(layer);
    if (bounds.isEmpty() || !matrix.inverted()) return {};
    // Resampling spreads an edge a little.
    return PixelRect::around(bounds).grown(artwork && !snaps ? 1 : 0);
}

/// Moves the layers to the pixels on which they will be painted, drops those that show nothing, and gives the
/// box around the others.
PixelRect place(Pose& pose, const Matrix& view) {
    for (Layer& layer : pose) layer.box = placeLayer(layer, view);
    // A group whose layers have all gone has an empty box itself, so it is dropped here as well.
    std::erase_if(pose, [](const Layer& layer) { return layer.box.isEmpty(); });
    PixelRect whole;
    for (const Layer& layer : pose) whole = whole.united(layer.box);
    return whole;
}

void applyTint(Bitmap& picture, Argb tint) {
    // The tint is weighted by each pixel's own alpha, so transparent pixels stay transparent. A
    // tint of alpha 255 keeps nothing of the old colour.
    const Pixel share = premultiplied(tint);
    const unsigned kept = 255 - alphaOf(tint);
    for (int y = 0; y < picture.height(); ++y) {
        for (Pixel& pixel : picture.row(y)) pixel = scaled(pixel, kept) + scaled(share, alphaOf(pixel));
    }
}

/// Whether the group's one layer can take the effects as it is painted, which saves a bitmap.
bool passesEffectsOn(const Group& group) {
    if (group.layers.size() != 1 || group.mask || group.effects.tint || group.effects.glow) return false;
    const auto& content = group.layers[0].content;
    if (const auto* figure = std::get_if<Figure>(&content)) {
        // `Figure::paint` takes an alpha but no blend mode. With both a line and a fill, a faded
        // figure would show its fill through the line, so it needs a bitmap of its own.
        return group.effects.blend == BlendMode::NORMAL && (figure->ink.line == 0 || figure->ink.fill == 0);
    }
    return std::holds_alternative<Artwork*>(content);
}

/// A bitmap that stands on some of the placed pixels.
class Sheet {
public:
    /// `isShown` when it is for the screen.
    Sheet(const PixelRect& area, PixelArena& rasters, bool isShown)
        : bitmap(area.width, area.height), _area(area), _rasters(rasters), _isShown(isShown) {}

    Bitmap bitmap;

    // The options reach only artworks and figures. A group goes by its own effects, which is why
    // `passesEffectsOn` refuses a group within a group.
    void paint(const Pose& pose, const DrawOptions& options = {}) {
        for (const Layer& layer : pose) {
            if (layer.box.intersected(_area).isEmpty()) continue;
            if (const auto* artwork = std::get_if<Artwork*>(&layer.content)) {
                (*artwork)->paint(bitmap, onto(layer.matrix), options, _rasters, _isShown);
            } else if (const auto* figure = std::get_if<Figure>(&layer.content)) {
                figure->paint(bitmap, onto(layer.matrix), options.alpha);
            } else {
                paintGroup(std::get<Group>(layer.content), layer);
            }
        }
    }

private:
    void paintGroup(const Group& group, const Layer& layer) {
        const Effects& effects = group.effects;
        const DrawOptions options{effects.alpha, effects.blend};
        if (passesEffectsOn(group)) return paint(group.layers, options);

        const Glow glow = glowOf(effects);
        // Grown by the glow's reach, since content just outside this sheet can still throw its
        // glow onto it.
        Sheet own(layer.box.intersected(_area.grown(glow.reach())), _rasters, _isShown);
        own.paint(group.layers);
        // The order matters: the glow follows the outline that the mask leaves, and comes after
        // the tint so that it keeps its own colour.
        if (group.mask) group.mask->cut(own.bitmap, own.onto(layer.matrix));
        if (effects.tint) applyTint(own.bitmap, effects.tint);
        if (effects.glow) glow.applyTo(own.bitmap);
        bitmap.draw(own.bitmap, onto(Matrix().translate(own._area.x, own._area.y)), options);
    }

    // From placed pixels to the sheet's own: on a sheet whose area starts at x = 40, a layer at 52
    // lands on 12.
    Matrix onto(Matrix placed) const { return placed.translate(-_area.x, -_area.y); }

    PixelRect _area;
    PixelArena& _rasters;
    bool _isShown;
};

}  // namespace

// Takes the same steps as `paint` up to the signature, so the two agree, but needs neither the
// lock nor any pixels.
std::optional<PictureKey> Painter::keyOf(Pose pose, const Matrix& matrix) {
    const PixelRect box = place(pose, matrix);
    if (box.isEmpty()) return std::nullopt;
    return PictureKey{signatureOf(pose, box), box.x, box.y};
}

Picture Painter::paint(Pose pose, const Matrix& matrix, Lifetime lifetime) {
    const PixelRect box = place(pose, matrix);
    if (box.isEmpty()) return {};
    if (std::max(box.width, box.height) > LONGEST_SIDE) throw Mistake("the picture is too large");

    const std::uint64_t signature = signatureOf(pose, box);
    {
        std::unique_lock locked(_lock);
        // Looking up an unknown signature adds an entry that is not being painted, so the wait
        // ends at once.
        _finished.wait(locked, [&] { return !_painted[signature].isBeingPainted; });
        Painted& painted = _painted[signature];
        // The stored place counts from the box's corner: a bitmap cropped by 3 pixels on the left
        // stands at 103 when this box starts at 100.
        if (auto bitmap = painted.bitmap.lock())
            return {std::move(bitmap), box.x + painted.x, box.y + painted.y};
        // Set under the same hold of the lock as the look-up, so a thread that comes next for this
        // pose waits.
        painted.isBeingPainted = true;
    }

    Picture picture;
    try {
        Sheet sheet(box, _rasters, lifetime == Lifetime::PASSING);
        sheet.paint(pose);
        picture = Picture::cropped(std::move(sheet.bitmap), box.x, box.y);
    } catch (...) {
        // Without this the mark would stay, and threads waiting for the pose would never wake. One
        // of them now tries the painting itself.
        finishPainting(signature, {});
        throw;
    }
    finishPainting(signature, {picture.bitmap, picture.x - box.x, picture.y - box.y});
    return picture;
}

void Painter::finishPainting(std::uint64_t signature, Painted painted) {
    {
        const std::scoped_lock locked(_lock);
        _painted[signature] = std::move(painted);
    }
    // Wakes all, because threads that wait for different poses share the one condition.
    _finished.notify_all();
}

// Pictures in use keep their bitmaps, which are held here only weakly; later requests for the same
// pose paint anew.
void Painter::release() {
    const std::scoped_lock locked(_lock);
    _painted = {};
    _rasters.reset();
}

}  // namespace platform::clips
