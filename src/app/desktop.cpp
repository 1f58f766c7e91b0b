#include "com/shell/Preloader.h"
#include "com/shell/art.h"
#include "platform/Program.h"
#include "platform/sdl/SdlPlatform.h"

int main() {
    return platform::runProgram([] {
        platform::SdlPlatform machine("Gravenfall", windowIcon());
        machine.stage().spawnChild<Preloader>();
        machine.run();
    });
}
