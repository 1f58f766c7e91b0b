#include "Settings.h"
#include "mobile/MobileShell.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"

int main() {
    return platform::runProgram([] {
        platform::SdlPlatform machine("Gravenfall");
        machine.stage().spawnChild<mobile::MobileShell>(settings::MODULE_FILE, settings::ADVERT_UNIT);
        machine.run();
    });
}
