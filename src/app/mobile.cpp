#include "Settings.h"
#include "mobile/MobileShell.h"
#include "platform/Program.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/Signals.h"

/// The icon of the application, which it carries as its own so that it need not reach into the game.
platform::Resources mobileIcon();

int main() {
    platform::outliveTheTerminal();
    return platform::runProgram([] {
        constexpr const char* TITLE = "Gravenfall";
        platform::FolderLock saves = platform::SdlPlatform::claimSaves(TITLE);
        platform::SdlPlatform machine(TITLE, platform::Bitmap::fromPng(mobileIcon().at("gravenfall.png")),
                                      std::move(saves));
        machine.stage().spawnChild<mobile::MobileShell>(settings::MODULE_FILE, settings::ADVERT_UNIT);
        machine.run();
    });
}
