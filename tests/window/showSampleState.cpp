/*
 * Opens a window titled "Sample" and runs a Zelkor root whose first state comes from the
 * SampleState factory.
 */
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/SampleState.h"
#include "zelkor/Zelkor.h"

int main() {
    return platform::runProgram([] {
        platform::SdlPlatform machine("Sample");
        machine.stage().spawnChild<Zelkor>(std::make_shared<SampleState>, 60);
        machine.run();
    });
}
