/*
 * Moves and fades a piece by one small step per call, keeping the progress in the piece itself, so
 * a caller repeats a call until it answers true.
 */
#include "com/camp/entrances.h"

std::shared_ptr<ZelActor> addUnseen(ZelEntity& group, ZelPoint place) {
    auto piece = group.spawn<ZelActor>();
    piece->reset(place.x, place.y);
    piece->setAlpha(0);
    return piece;
}

bool fadeIn(ZelActor& piece) {
    if (piece.alpha() >= 1) return true;
    piece.setAlpha(piece.alpha() + ENTRANCE_FADE_STEP);
    return false;
}

// Only the place decides the end: a slide of 10 pixels is over after ten steps, when a piece that
// began unseen has an alpha of about 0.7.
bool slideIn(ZelActor& piece, const Slide& slide) {
    if (slide.end.equal(piece.x, piece.y)) return true;
    piece.x += std::clamp(slide.end.x - piece.x, -1.0, 1.0);
    piece.y += std::clamp(slide.end.y - piece.y, -1.0, 1.0);
    fadeIn(piece);
    return false;
}
