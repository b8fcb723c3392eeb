#pragma once
// What the plugin does when the loader attaches or detaches it: register or
// unregister the script, nothing more. DllMain forwards here on Windows; the
// stand-in hook calls it directly on Linux.

#include "platform/hook.h"

inline constexpr unsigned long moduleDetach = 0;
inline constexpr unsigned long moduleAttach = 1;

int onModuleNotification(HINSTANCE module, unsigned long reason);
