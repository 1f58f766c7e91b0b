#pragma once

#include <string>

namespace platform {

/// Shows the system's own message box with an OK button until it is closed, for a program that has no window
/// of its own. It shows nothing where there is no display, and it closes when the program ends in any way.
void showMessageBox(const std::string& title, const std::string& message);

}  // namespace platform
