#pragma once

#include "platform/clips/script/Properties.h"

namespace platform::clips {

/// A clip whose parameters are settled.
class Timeline {
public:
    /// Takes its parameters out of the properties of the `use` that calls it, if there is one.
    explicit Timeline(const Definition& clip, Properties* caller = nullptr);

    const Definition& clip() const { return *_clip; }
    int frames() const { return _frames; }
    /// The frame whose pose shows on `frame`, which is first held within the clip.
    int posedFrame(int frame) const;
    /// The parameters, with `frame`, `frames` and `t`.
    Scope scopeAt(int posedFrame) const;

private:
    const Definition* _clip;
    Scope _scope;
    int _frames = 1;
    int _step = 1;
};

}  // namespace platform::clips
