// Loads Volmira.asi as the hook does, lets its script run, unloads it with
// FreeLibrary and runs on: prints what the stand-in hook saw, for tests/wine/run.

#include "host/stand_in.h"
#include "sim/process/plugin_loader.h"

#include <cstdio>
#include <windows.h>

int main() {
    loadPlugin();
    host::runFrames(3);
    const HMODULE plugin = GetModuleHandleW(L"Volmira.asi");
    if (plugin == nullptr || !FreeLibrary(plugin)) {
        std::fputs("Volmira.asi could not be unloaded\n", stderr);
        return 1;
    }
    // Its code is gone: a stand-in that still resumed the script would crash here.
    host::runFrames(3);
    std::printf("registered %d, unregistered %d, still loaded %d\n", host::registrationCount(),
                host::unregistrationCount(), GetModuleHandleW(L"Volmira.asi") != nullptr);
    return 0;
}
