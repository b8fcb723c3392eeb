#include "host/stand_in.h"
#include "runtime/entry.h"
#include "sim/plugin_loader.h"

// On Linux the plugin is linked into the simulator; attaching is a direct call.
void loadPlugin() { host::loadModule(onModuleNotification); }
