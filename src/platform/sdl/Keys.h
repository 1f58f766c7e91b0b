#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/display/Input.h"

namespace platform {

/// `typed` is the UTF-8 text that the system made of the press. Where it made none, as with Ctrl held, the
/// character is that of an American keyboard. A key without a virtual-key code gets 0.
KeyEvent toKeyEvent(const SDL_Keysym& key, std::string_view typed = {});

}  // namespace platform
