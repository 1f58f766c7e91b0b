#pragma once

#include <string_view>

#include "platform/clips/script/Expression.h"

namespace platform::clips {

/// Understands a word's quotes, escapes and braces; throws a `Mistake`. The result points into `word`.
Expression parseWord(std::string_view word);

/// The position of the first `wanted` that stands outside all quotes and braces, or `npos`.
std::size_t findBare(std::string_view text, std::string_view wanted);

}  // namespace platform::clips
