#pragma once

#include "zelkor/plugins/box2d/ZelBox2DEngine.h"

/// The engine's own rule: fixtures of one group other than 0 collide if it is positive, and any others if
/// each one's category is in the other's mask.
class ZelBox2DContactFilter : public b2ContactFilter {};
