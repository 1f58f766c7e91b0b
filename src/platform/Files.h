#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing for what is no plain file, or cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes the folder if need be. Whenever the program dies or the power fails, the file holds all of its old
/// bytes or all of the new. Throws `std::system_error` when the write is refused.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The running program's own file, whatever the working folder.
std::filesystem::path programFile();

}  // namespace platform
