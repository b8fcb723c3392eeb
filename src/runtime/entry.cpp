/*
 * Registers the script on attach; on detach, the recorder build closes its recording before
 * unregistering. Every reason returns 1.
 */
#include "runtime/entry.h"

#include "runtime/script.h"

#if defined(VOLMIRA_RECORDER)
#include "recorder/recording.h"
#endif

int onModuleNotification(HINSTANCE module, unsigned long reason) {
    if (reason == moduleAttach) {
        scriptRegister(module, scriptMain);
    } else if (reason == moduleDetach) {
#if defined(VOLMIRA_RECORDER)
        recorder::finish();
#endif
        scriptUnregister(module);
    }
    return 1;
}
