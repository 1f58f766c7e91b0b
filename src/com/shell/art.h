#pragma once

#include "platform/clips/ClipLibrary.h"

/// The clips that are compiled into the game; throws when they cannot be read.
platform::ClipLibrary& gameArt();

platform::Bitmap windowIcon();
