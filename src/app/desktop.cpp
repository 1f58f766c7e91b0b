#include "com/shell/Preloader.h"
#include "com/shell/art.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/Signals.h"

int main() {
    platform::outliveTheTerminal();
    return platform::runProgram([] {
        constexpr const char* TITLE = "Gravenfall";
        const platform::FolderLock onlyCopy = platform::SdlPlatform::claimSaves(TITLE);
        platform::SdlPlatform machine(TITLE, windowIcon());
        machine.stage().spawnChild<Preloader>();
        machine.run();
    });
}
