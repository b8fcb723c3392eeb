#include <windows.h>

#include "runtime/entry.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    return onModuleNotification(module, reason);
}
