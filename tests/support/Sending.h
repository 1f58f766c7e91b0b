#pragma once

#include "platform/headless/HeadlessPlatform.h"

/// Of frames rendered one by one, as the window renders them: how many sent the display something, and how
/// many showed another picture than the frame before. Those are the same frames when no pixel is sent for
/// nothing and none goes stale.
struct Sending {
    int sent = 0;
    int changed = 0;

    /// Runs that many frames.
    static Sending over(platform::HeadlessPlatform& machine, int frames) {
        Sending sending;
        platform::Bitmap last(machine.screen());
        for (int frame = 0; frame < frames; ++frame) {
            machine.runFrames();
            const platform::Bitmap& picture = machine.screen();
            sending.sent += !machine.stage().dirtyRect().isEmpty();
            sending.changed += picture != last;
            last.copy(picture, picture.rect(), 0, 0);
        }
        return sending;
    }
};
