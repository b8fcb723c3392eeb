// A fixture for tools/check-binary: a module that suspends a thread, reads its
// registers and opens a process, as a debugger or an injector would.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    // Never on a real attach; the calls only have to be linked in.
    if (reason == 0xffff) {
        HANDLE thread = GetCurrentThread();
        CONTEXT context{};
        SuspendThread(thread);
        GetThreadContext(thread, &context);
        CloseHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, GetCurrentProcessId()));
    }
    return TRUE;
}
