#include "runtime/entry.h"

#include "runtime/script.h"

int onModuleNotification(HINSTANCE module, unsigned long reason) {
    if (reason == moduleAttach) {
        scriptRegister(module, scriptMain);
    } else if (reason == moduleDetach) {
        scriptUnregister(module);
    }
    return 1;
}
