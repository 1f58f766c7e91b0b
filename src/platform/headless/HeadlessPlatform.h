#pragma once

#include <vector>

#include "platform/Platform.h"

namespace platform {

/// A machine for tests and tools: a virtual clock, injected input and recorded sound, with the real pixels
/// and files. The same seed and input give the same run.
class HeadlessPlatform : public Platform {
public:
    /// Without a folder it uses a fresh temporary one, which goes with it.
    explicit HeadlessPlatform(std::uint32_t seed = 1, std::filesystem::path dataFolder = {});
    ~HeadlessPlatform() override;

    /// For each frame: moves the clock on by one frame of the stage, with the timers on the way, and runs it.
    void runFrames(int count = 1);
    /// Moves the clock on, with its timers and the ends of sounds, and runs no frame.
    void advance(int milliseconds);

    void movePointer(double x, double y);
    void press(PointerButton button = PointerButton::LEFT);
    void release(PointerButton button = PointerButton::LEFT);
    /// Move, frame, press, frame, release, frame.
    void click(double x, double y);
    void keyDown(KeyEvent key);
    void keyUp(KeyEvent key);

    /// What the window would show now.
    const Bitmap& screen();

    std::vector<std::string> openedUrls;
    std::vector<std::string> traces;
};

}  // namespace platform
