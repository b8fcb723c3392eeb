#pragma once
// The system's millisecond tick. Windows provides it from KERNEL32; on Linux the
// stand-in hook answers with its virtual clock.

#include <cstdint>

#if defined(_WIN32)
extern "C" __declspec(dllimport) unsigned long long __stdcall GetTickCount64();
#else
extern "C" std::uint64_t GetTickCount64();
#endif
