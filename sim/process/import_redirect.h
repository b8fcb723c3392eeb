#pragma once
// Points one entry of a loaded module's import address table somewhere else, as
// hooks inside games do. Only calls made through the table are affected.

#include <windows.h>

// Returns false when `module` imports no `function` from `library` by name.
bool redirectImport(HMODULE module, const char* library, const char* function,
                    const void* replacement);
