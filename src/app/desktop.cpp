/*
 * Opens the game's window and puts the preloader on its stage.
 */
#include "com/shell/Preloader.h"
#include "com/shell/art.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/Signals.h"

int main() {
    platform::outliveTheTerminal();
    return platform::runProgram([] {
        constexpr const char* TITLE = "Gravenfall";
        // The saves are claimed before the platform is built, because its constructor takes the
        // lock over.
        platform::FolderLock saves = platform::SdlPlatform::claimSaves(TITLE);
        platform::SdlPlatform machine(TITLE, windowIcon(), std::move(saves));
        machine.stage().spawnChild<Preloader>();
        machine.run();
    });
}
