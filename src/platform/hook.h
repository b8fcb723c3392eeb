#pragma once
// The six functions the script hook exports, declared by us. On Windows they
// resolve against ScriptHookV.dll under the Microsoft C++ names of exactly these
// signatures; on Linux the stand-in hook in host/ defines them.

#include <cstdint>

#if defined(_WIN32)
// NOLINTNEXTLINE(bugprone-reserved-identifier): the hook's own type, named in its symbols
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HookMilliseconds = unsigned long; // DWORD
using HookSlot = unsigned long long;    // unsigned __int64
#else
// NOLINTNEXTLINE(bugprone-reserved-identifier): the hook's own type, named in its symbols
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HookMilliseconds = std::uint32_t;
using HookSlot = std::uint64_t;
#endif

using ScriptEntry = void (*)();

#if defined(_WIN32) && defined(__GNUC__)
// MinGW mangles C++ names differently from the hook's build, so each import is
// bound to the hook's decorated name explicitly. The quotes let the assembler
// take the '?' and '@' of a Microsoft name as part of the symbol.
#define VOLMIRA_HOOK_NAME(decorated) __asm__("\"" decorated "\"")
#else
#define VOLMIRA_HOOK_NAME(decorated)
#endif

void scriptRegister(HINSTANCE module, ScriptEntry entry)
    VOLMIRA_HOOK_NAME("?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z");
void scriptUnregister(HINSTANCE module)
    VOLMIRA_HOOK_NAME("?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z");
void scriptWait(HookMilliseconds milliseconds) VOLMIRA_HOOK_NAME("?scriptWait@@YAXK@Z");
void nativeInit(HookSlot hash) VOLMIRA_HOOK_NAME("?nativeInit@@YAX_K@Z");
void nativePush64(HookSlot value) VOLMIRA_HOOK_NAME("?nativePush64@@YAX_K@Z");
HookSlot* nativeCall() VOLMIRA_HOOK_NAME("?nativeCall@@YAPEA_KXZ");
