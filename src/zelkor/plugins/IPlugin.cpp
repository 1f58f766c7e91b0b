/*
 * Takes a plug-in off the manager as it is freed, unless the manager pointer is null.
 */
#include "zelkor/plugins/IPlugin.h"

#include "zelkor/ZelG.h"
#include "zelkor/plugins/ZelPluginManager.h"

IPlugin::~IPlugin() {
    if (ZelG::plugins) ZelG::plugins->remove(*this);
}
