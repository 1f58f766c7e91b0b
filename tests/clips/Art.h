/*
 * Builds a clip library from two strings held in memory and hands out clips, pictures and single
 * pixels of it, so a test can state its art inline.
 */
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "platform/clips/ClipLibrary.h"

namespace platform {

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in
// platform for failure messages to use it.
inline void PrintTo(const PixelRect& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at " << area.x << ", " << area.y;
}

}  // namespace platform

constexpr platform::Argb RED = 0xFFFF0000;
constexpr platform::Argb GREEN = 0xFF00FF00;
constexpr platform::Argb BLUE = 0xFF0000FF;
constexpr platform::Argb WHITE = 0xFFFFFFFF;

/// A library of one clip file, "test.clip", and one drawing, "art/d.svg".
class Art {
public:
    explicit Art(std::string clips, std::string drawing = "<svg/>")
        : _clips(std::move(clips)), _drawing(std::move(drawing)) {}

    std::shared_ptr<platform::Clip> make(std::string_view name = "A", int frame = 1) const {
        auto clip = library.make(name);
        clip->gotoAndStop(frame);
        return clip;
    }

    platform::Picture picture(std::string_view name = "A", int frame = 1) const {
        return make(name, frame)->picture();
    }

private:
    std::string _clips;
    std::string _drawing;
    std::array<platform::Resource, 2> _files{{{"test.clip", _clips}, {"art/d.svg", _drawing}}};

public:
    // Stays below the private fields because members are built in the order of their declaration:
    // this one reads _files, which reads both strings.
    platform::ClipLibrary library{platform::Resources(_files)};
};

/// The pixel right of and below that point of the clip.
inline platform::Argb pixelAt(const platform::Picture& picture, int x, int y) {
    // A picture's x and y place the bitmap's corner in the clip, so with x = -10 the point 0 is
    // column 10. Without a bitmap the answer is 0, fully transparent.
    return picture.bitmap ? picture.bitmap->pixel(x - picture.x, y - picture.y) : 0;
}
