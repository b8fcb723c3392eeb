#pragma once
// VOLMIRA_ASAN is defined when AddressSanitizer instruments this build, whichever
// compiler spells it which way.

#if defined(__SANITIZE_ADDRESS__)
#define VOLMIRA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOLMIRA_ASAN 1
#endif
#endif
