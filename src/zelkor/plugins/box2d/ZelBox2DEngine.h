// The engine and the crossings into it. For the plug-in's own sources and its tests, not for the game.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "zelkor/ZelPoint.h"

class ZelBox2DBody;

inline b2Vec2 toVector(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

inline b2Vec2 toMetres(ZelPoint pixels, double scale) {
    return toVector(pixels.x / scale, pixels.y / scale);
}

inline ZelPoint toPixels(b2Vec2 metres, double scale) {
    return {metres.x * scale, metres.y * scale};
}

/// The actor that a body, a fixture or a definition carries, or null.
inline ZelBox2DBody* actorOf(const auto& userData) {
    return reinterpret_cast<ZelBox2DBody*>(userData.pointer);
}

inline void setActor(auto& userData, ZelBox2DBody* actor) {
    userData.pointer = reinterpret_cast<uintptr_t>(actor);
}
