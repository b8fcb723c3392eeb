#include <ucontext.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/fiber.h"

namespace host {
namespace {

constexpr std::size_t scriptStackSize = 1024 * 1024;

ucontext_t hostContext;
ucontext_t scriptContext;
std::unique_ptr<char[]> scriptStack;
FiberEntry scriptEntry = nullptr;

void runScript() {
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
}

void resumeScriptFiber() { swapcontext(&hostContext, &scriptContext); }

void yieldToHost() { swapcontext(&scriptContext, &hostContext); }

} // namespace host
