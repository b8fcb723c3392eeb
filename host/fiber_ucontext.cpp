// The jumps between the host's stack and the fibre's cross from one stack to
// another, which a fortified longjmp takes for a jump into a dead frame.
#undef _FORTIFY_SOURCE

#include "host/address_sanitizer.h"
#include "host/fiber.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <setjmp.h>
#include <ucontext.h>

#if defined(VOLMIRA_ASAN)
#include <sanitizer/common_interface_defs.h>
#endif

namespace host {
namespace {

constexpr std::size_t scriptStackSize = std::size_t{1024} * 1024;

ucontext_t hostContext;
ucontext_t scriptContext;
#if !defined(VOLMIRA_ASAN)
// After the fibre's first start, each side resumes the other where it last
// stood with _setjmp and _longjmp: swapcontext would also save and restore the
// signal mask (a system call) and the floating-point environment at every
// switch, two a frame. The sanitizer build keeps swapcontext, which its
// fibre annotations are written for.
jmp_buf hostPoint;
jmp_buf scriptPoint;
bool scriptStarted = false;
#endif
std::unique_ptr<char[]> scriptStack;
FiberEntry scriptEntry = nullptr;

// AddressSanitizer keeps its own idea of the current stack; without being told
// of each switch it takes the fibre's frames for overflows of the host's stack.
// Every switch is announced before it happens and confirmed on arrival.
#if defined(VOLMIRA_ASAN)
void* hostFakeStack = nullptr;
void* scriptFakeStack = nullptr;
const void* hostStackBottom = nullptr;
std::size_t hostStackSize = 0;

void leaveHost() {
    __sanitizer_start_switch_fiber(&hostFakeStack, scriptStack.get(), scriptStackSize);
}
void backOnHost() { __sanitizer_finish_switch_fiber(hostFakeStack, nullptr, nullptr); }
void leaveScript() {
    __sanitizer_start_switch_fiber(&scriptFakeStack, hostStackBottom, hostStackSize);
}
// The host's stack is learnt here, on the first arrival, as the stack left behind.
void backOnScript() {
    __sanitizer_finish_switch_fiber(scriptFakeStack, &hostStackBottom, &hostStackSize);
}
void firstOnScript() {
    scriptFakeStack = nullptr;
    backOnScript();
}
#else
void firstOnScript() {}
#endif

void runScript() {
    firstOnScript();
    scriptEntry();
    // A script entry must never return: there is nowhere to return to.
    std::fputs("stand-in hook: the script entry returned\n", stderr);
    std::abort();
}

} // namespace

void createScriptFiber(FiberEntry entry) {
    // The previous fibre is abandoned as the real hook abandons a stopped script.
    scriptStack = std::make_unique<char[]>(scriptStackSize);
    scriptEntry = entry;
    getcontext(&scriptContext);
    scriptContext.uc_stack.ss_sp = scriptStack.get();
    scriptContext.uc_stack.ss_size = scriptStackSize;
    scriptContext.uc_link = nullptr;
    makecontext(&scriptContext, runScript, 0);
#if !defined(VOLMIRA_ASAN)
    scriptStarted = false;
#endif
}

#if defined(VOLMIRA_ASAN)
void resumeScriptFiber() {
    leaveHost();
    swapcontext(&hostContext, &scriptContext);
    backOnHost();
}

void yieldToHost() {
    leaveScript();
    swapcontext(&scriptContext, &hostContext);
    backOnScript();
}
#else
void resumeScriptFiber() {
    if (_setjmp(hostPoint) == 0) {
        if (scriptStarted) {
            _longjmp(scriptPoint, 1);
        }
        scriptStarted = true;
        swapcontext(&hostContext, &scriptContext);
    }
}

void yieldToHost() {
    if (_setjmp(scriptPoint) == 0) {
        _longjmp(hostPoint, 1);
    }
}
#endif

} // namespace host
