#pragma once

#include "zelkor/ZelActor.h"

/// The stain that a kill leaves on the ground. It soaks in slowly and stays for the day.
class AddBlood : public ZelActor {
public:
    static constexpr int PICTURES = 4;

    /// Pictures count from 1.
    AddBlood(ZelPoint place, int picture);

    void update() override;
};
