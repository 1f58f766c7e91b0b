#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A mistake in a clip file or a drawing: "file:line: what is wrong".
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace clips {

/// What is wrong, thrown by code that does not know the line.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Place {
    std::string_view file;
    int line = 0;

    std::string text() const { return std::string(file) + ":" + std::to_string(line); }
    ClipError error(const std::string& what) const { return ClipError(text() + ": " + what); }

    /// Runs the work, and blames this line for a `Mistake`.
    template <class Work>
    auto blame(Work&& work) const {
        try {
            return work();
        } catch (const Mistake& mistake) {
            throw error(mistake.what());
        }
    }
};

inline std::string inQuotes(std::string_view word) {
    return "'" + std::string(word) + "'";
}

}  // namespace clips
}  // namespace platform
