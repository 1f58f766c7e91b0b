/*
 * Opens a window with a plain 32 by 32 icon bitmap, traces the save folder and runs the module's
 * root on the stage.
 */
#include "platform/GameModule.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"

int main() {
    return platform::runProgram([] {
        platform::SdlPlatform machine("Test card", platform::Bitmap(32, 32, 0xFFFF0000));
        machine.trace("saves in " + machine.dataFolder().string());
        machine.stage().addChild(std::shared_ptr<platform::DisplayObject>(makeModuleRoot()));
        machine.run();
    });
}
