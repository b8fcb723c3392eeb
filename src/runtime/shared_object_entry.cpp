#include "runtime/entry.h"

// A plugin built as a shared object is attached by the Linux simulator through
// this one exported name, as Windows attaches Volmira.asi through DllMain.
extern "C" [[gnu::visibility("default")]] int volmiraModuleNotification(HINSTANCE module,
                                                                        unsigned long reason) {
    return onModuleNotification(module, reason);
}
