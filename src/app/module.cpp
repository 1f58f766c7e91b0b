/*
 * Each call makes a new preloader, the module's root display object.
 */
#include "com/shell/Preloader.h"
#include "platform/GameModule.h"

platform::DisplayObject* makeModuleRoot() {
    return new Preloader;
}
