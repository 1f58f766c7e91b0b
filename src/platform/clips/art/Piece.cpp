/*
 * Renders one cut-out SVG group with librsvg, which parses it when it is first needed. `measure`
 * and `draw` both get the handle from `document` and use the same viewport, so the bounds fit the
 * drawing. After `releaseSource`, the next of them cuts out and parses the group again.
 */
#include "platform/clips/art/Piece.h"

#include <librsvg/rsvg.h>

namespace platform::clips {
namespace {

constexpr RsvgRectangle VIEWPORT{0, 0, Piece::PAGE, Piece::PAGE};

void check(GError* failure, const Place& place) {
    // Frees the error even when the next line throws; the message has been copied into the
    // exception by then.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(failure, g_error_free);
    if (failure) throw place.error(std::string("bad SVG: ") + failure->message);
}

}  // namespace

Piece::Piece(Place place, std::function<std::string()> cutOut)
    : _place(place), _cutOut(std::move(cutOut)), _document(nullptr, g_object_unref) {}

void Piece::releaseSource() {
    _document.reset();
}

RsvgHandle* Piece::document() {
    if (!_document) {
        const std::string svg = _place.blame(_cutOut);
        GError* failure = nullptr;
        _document.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
        // A failed parse leaves `_document` null, so the next call tries again.
        check(failure, _place);
    }
    return _document.get();
}

Rect Piece::measure() {
    RsvgRectangle ink{};
    GError* failure = nullptr;
    rsvg_handle_get_geometry_for_layer(document(), nullptr, &VIEWPORT, &ink, nullptr, &failure);
    check(failure, _place);
    return {ink.x, ink.y, ink.width, ink.height};
}

void Piece::draw(const CairoCanvas& canvas) {
    GError* failure = nullptr;
    rsvg_handle_render_document(document(), canvas, &VIEWPORT, &failure);
    check(failure, _place);
}

}  // namespace platform::clips
