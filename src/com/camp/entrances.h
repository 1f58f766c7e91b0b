#pragma once

#include "zelkor/ZelActor.h"

// How the pieces of the pop-up and of the comic come in. Each step answers true once there is nothing left
// for it to do, so steps joined by && follow one another.

inline constexpr double ENTRANCE_FADE_STEP = 0.07;

/// Between two whole pixels.
struct Slide {
    ZelPoint start, end;
};

/// Adds a fully transparent actor that has no art yet.
std::shared_ptr<ZelActor> addUnseen(ZelEntity& group, ZelPoint place);
bool fadeIn(ZelActor& piece);
/// A pixel a frame, while it fades in.
bool slideIn(ZelActor& piece, const Slide& slide);
