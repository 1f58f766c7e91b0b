#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Each byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The characters must be valid code points.
std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform
