#include "host/fiber.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace host {
namespace {

constexpr SIZE_T scriptStackSize = 1024 * 1024;

LPVOID hostFiber = nullptr;
LPVOID scriptFiber = nullptr;
FiberEntry scriptEntry = nullptr;

[[noreturn]] void fiberFault(const char* what) {
    std::fprintf(stderr, "stand-in hook: %s\n", what);
    std::abort();
}

void CALLBACK runScript(LPVOID) {
    scriptEntry();
    // A fibre procedure that returns ends the thread: there is nowhere to return to.
    fiberFault("the script entry returned");
}

} // namespace

void createScriptFiber(FiberEntry entry) {
    // Only the host's own stack calls this, so the old fibre is never the running one.
    if (scriptFiber != nullptr) {
        DeleteFiber(scriptFiber);
    }
    scriptEntry = entry;
    scriptFiber = CreateFiber(scriptStackSize, runScript, nullptr);
    if (scriptFiber == nullptr) {
        fiberFault("CreateFiber failed");
    }
}

void resumeScriptFiber() {
    // The thread becomes a fibre on the first resume, as the game's main thread is one.
    if (hostFiber == nullptr) {
        hostFiber = ConvertThreadToFiber(nullptr);
        if (hostFiber == nullptr) {
            fiberFault("ConvertThreadToFiber failed");
        }
    }
    SwitchToFiber(scriptFiber);
}

void yieldToHost() { SwitchToFiber(hostFiber); }

} // namespace host
