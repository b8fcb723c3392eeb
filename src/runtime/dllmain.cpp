#include "runtime/entry.h"

#include <windows.h>

// C linkage, or the C runtime's start-up code would call its own empty DllMain
// and the script would never be registered.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    return onModuleNotification(module, reason);
}
