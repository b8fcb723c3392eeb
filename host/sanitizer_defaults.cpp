// What the sanitizer runtimes should know of a program that hosts the plugin.
// Every such program compiles this file in itself (it is an interface source of
// the stand-in), so a test, the simulator or a soak checks the same way however
// it is started, with no environment to set.

#include "host/address_sanitizer.h"

#if defined(VOLMIRA_ASAN)
extern "C" {

// A frame kept in use after its function returned is caught, as is a string
// function reading past a terminator.
const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:strict_string_checks=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}
#endif
