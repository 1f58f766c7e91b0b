#include "Settings.h"
#include "mobile/MobileShell.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/Signals.h"

int main() {
    platform::outliveTheTerminal();
    return platform::runProgram([] {
        constexpr const char* TITLE = "Gravenfall";
        const platform::FolderLock onlyCopy = platform::SdlPlatform::claimSaves(TITLE);
        platform::SdlPlatform machine(TITLE);
        machine.stage().spawnChild<mobile::MobileShell>(settings::MODULE_FILE, settings::ADVERT_UNIT);
        machine.run();
    });
}
