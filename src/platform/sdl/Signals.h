#pragma once

namespace platform {

/// For the rest of the run, outlives the terminal that started the program. A hang-up, as when the terminal
/// closes, takes the road of SIGTERM, which SDL turns into a quit while there is a window, unless it was
/// ignored at the start. Writing to a standard output or error that nobody reads any more fails, and ends
/// nothing.
void outliveTheTerminal();

}  // namespace platform
