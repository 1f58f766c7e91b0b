#pragma once

#include "platform/Resources.h"

/// The drawings, clips and sounds that are compiled into the game, named by their paths under assets/.
platform::Resources gameAssets();
