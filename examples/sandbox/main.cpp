// The smallest whole program on Zelkor: it opens a window, turns its art into animations and starts a state.
//
//     cmake --build --preset release --target sandbox && build/release/bin/sandbox

#include "Sandbox.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"
#include "zelkor/ZelAssetLoader.h"
#include "zelkor/Zelkor.h"

/// The files of art/, which CMakeLists.txt compiles in. docs/clips.md explains them.
platform::Resources sandboxFiles();

int main() {
    return platform::runProgram([] {
        platform::SdlPlatform machine("Zelkor sandbox");

        // Each clip is drawn once into bitmap frames, which actors then ask for by its name.
        const platform::ClipLibrary art(sandboxFiles());
        ZelAssetLoader loader;
        for (const char* name : {"Harbour", "Pier", "Paddle", "Crate", "Star"})
            loader.addClip(art.source(name));

        // The root runs the frames. Developer mode is on unless a program switches it off.
        loader.eventComplete.add(
            [&](ZelAssetLoader&) { machine.stage().spawnChild<Zelkor>(std::make_shared<Sandbox>, 60); });
        loader.start();
        machine.run();
    });
}
