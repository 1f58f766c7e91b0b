#pragma once

#include <functional>

#include "platform/clips/Pose.h"
#include "platform/clips/Studio.h"
#include "platform/clips/script/Timeline.h"

namespace platform::clips {

/// Works out what the lines of a clip show on one frame.
class Poser {
public:
    /// Gives the instance for a `use` with a name: its name, timeline, first frame and depth.
    using Nest = std::function<Clip&(const std::string&, const Timeline&, int, int)>;

    /// `depth` counts the clips that already stand around this one.
    static Pose pose(Studio& studio, const Timeline& timeline, int frame, int depth, const Nest& nest);

private:
    /// What a layer hands down to its children.
    struct Parent {
        Matrix matrix{};
        int firstFrame = 1;
    };

    Poser(Studio& studio, const Timeline& timeline, int frame, int depth, const Nest& nest);

    void addLayers(const std::vector<Line>& lines, const Parent& parent, Pose& pose);
    /// Gives where the later layers of the same parent go.
    Pose& addLayer(const Line& line, const Parent& parent, Pose& pose);
    void addContent(const Line& line, const Properties& properties, const Matrix& matrix, Pose& pose);
    void addClip(const Timeline& used, const Properties& properties, const Parent& place, Pose& pose);

    Studio& _studio;
    const Nest& _nest;
    int _depth;
    int _frame;
    Scope _scope;
};

}  // namespace platform::clips
