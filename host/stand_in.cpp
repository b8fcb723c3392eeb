/*
 * Emulates the script hook on the host. One registered script runs on a fibre, which runFrames
 * resumes on each frame where it is due. Its native calls pass through nativeInit, nativePush64
 * and nativeCall to a handler registered for the hash, or else to the fallback. Each frame derives
 * its tick from the frame count and the frame rate, and scriptWait records when the script may
 * resume and then yields. Calls and waits are kept in lists unless keepCalls turns that off, and
 * breaches of the call protocol abort the process.
 */
#include "host/stand_in.h"

#include "host/fiber.h"
#include "host/kept_calls.h"
#include "platform/tick.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace host {
namespace {

struct Script {
    ScriptEntry entry = nullptr;
    bool needsStart = false;
    std::uint64_t waitFrame = 0;
    std::uint64_t wakeTick = 0;
};

HINSTANCE const fakeModule = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x180000000});
#if defined(_WIN32)
// The system loader picks the handle; the plugin's first registration tells us.
HINSTANCE pluginModule = nullptr;
#else
HINSTANCE pluginModule = fakeModule;
#endif

ModuleNotification loadedEntry = nullptr;
Script script;
std::uint64_t frame = 0;
int frameRate = defaultFramesPerSecond;
std::uint64_t tick = clockStartMs;
bool onScriptFiber = false;

std::unordered_map<std::uint64_t, NativeHandler> handlers;
NativeHandler fallback;
FrameHook frameHook;
TickSource tickSource;

bool callOpen = false;
NativeCall pendingCall;
std::array<std::uint64_t, 4> resultStorage{};

bool keepingCalls = true;
std::vector<NativeCall> calls;
std::vector<ScriptWaitCall> waits;
int registrations = 0;
int unregistrations = 0;

[[noreturn]] void protocolFault(const char* what) {
    std::fprintf(stderr, "stand-in hook: %s\n", what);
    std::abort();
}

// A script resumes only in a later frame, and only once the tick reaches its wake time. For
// example, a 100 ms wait at frame 5 at 30 frames a second gives tick clockStartMs+166 and a wake
// time of +266, so the script resumes at frame 8.
bool scriptIsDue() {
    return script.needsStart || (frame > script.waitFrame && tick >= script.wakeTick);
}

} // namespace

HINSTANCE moduleHandle() { return pluginModule; }

int loadModule(ModuleNotification entry) {
    loadedEntry = entry;
    return entry(fakeModule, 1);
}

int unloadModule() { return loadedEntry(fakeModule, 0); }

void restartScript() { script.needsStart = script.entry != nullptr; }

void runFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        ++frame;
        // Computed from the frame count rather than accumulated, so no rounding builds up: at 60
        // frames a second, frame 3 sits at clockStartMs + 50.
        tick = clockStartMs + frame * 1000 / static_cast<std::uint64_t>(frameRate);
        // Runs before the script, so the hook already sees the new frame and tick.
        if (frameHook) {
            frameHook();
        }
        if (script.entry == nullptr || !scriptIsDue()) {
            continue;
        }
        // The fibre is built here, on the host's stack, so createScriptFiber never runs on the
        // fibre it replaces.
        if (script.needsStart) {
            script.needsStart = false;
            createScriptFiber(script.entry);
        }
        // This flag is how scriptWait and nativeInit tell that they are called from the script.
        onScriptFiber = true;
        resumeScriptFiber();
        onScriptFiber = false;
    }
}

int framesPerSecond() { return frameRate; }

void setFramesPerSecond(int frames) { frameRate = frames; }

std::uint64_t currentFrame() { return frame; }
std::uint64_t currentTick() { return tick; }
void setTickSource(TickSource source) { tickSource = std::move(source); }
std::uint64_t pluginTick() { return tickSource ? tickSource() : tick; }

void setNativeHandler(std::uint64_t hash, NativeHandler handler) {
    // A later handler for the same hash replaces the earlier one.
    handlers[hash] = std::move(handler);
}
NativeHandler nativeHandler(std::uint64_t hash) {
    const auto found = handlers.find(hash);
    return found != handlers.end() ? found->second : NativeHandler{};
}
void setFallbackHandler(NativeHandler handler) { fallback = std::move(handler); }
void setFrameHook(FrameHook hook) { frameHook = std::move(hook); }

void keepCalls(bool keep) { keepingCalls = keep; }
const std::vector<NativeCall>& recordedCalls() { return calls; }
// std::exchange leaves the kept list empty, so each batch of calls is taken only once.
std::vector<NativeCall> takeRecordedCalls() { return std::exchange(calls, {}); }
const std::vector<ScriptWaitCall>& recordedWaits() { return waits; }
std::vector<ScriptWaitCall> takeRecordedWaits() { return std::exchange(waits, {}); }
int registrationCount() { return registrations; }
int unregistrationCount() { return unregistrations; }

} // namespace host

using namespace host;

void scriptRegister(HINSTANCE module, ScriptEntry entry) {
    // On Windows the first registration fixes the module handle; elsewhere the handle is
    // fakeModule from the start, so any other handle faults.
    if (pluginModule == nullptr) {
        pluginModule = module;
    }
    if (module != pluginModule) {
        protocolFault("scriptRegister with a foreign module handle");
    }
    ++registrations;
    // Registering again replaces the script and schedules a fresh start with no pending wait.
    script = Script{entry, true, 0, 0};
}

void scriptUnregister(HINSTANCE module) {
    if (module != pluginModule) {
        protocolFault("scriptUnregister with a foreign module handle");
    }
    ++unregistrations;
    script = Script{};
}

void scriptWait(HookMilliseconds milliseconds) {
    if (!onScriptFiber) {
        protocolFault("scriptWait outside the script fibre");
    }
    if (callOpen) {
        protocolFault("scriptWait inside a native call");
    }
    if (keepingCalls) {
        waits.push_back({frame, static_cast<std::uint32_t>(milliseconds)});
    }
    script.waitFrame = frame;
    script.wakeTick = tick + milliseconds;
    yieldToHost();
}

void nativeInit(HookSlot hash) {
    if (!onScriptFiber) {
        protocolFault("native call outside the script fibre");
    }
    // The previous result is gone from here on, as in the game.
    resultStorage.fill(0);
    // Field by field, so that a call not kept leaves its slots' storage to the next.
    pendingCall.frame = frame;
    pendingCall.hash = hash;
    pendingCall.slots.clear();
    pendingCall.result = {};
    callOpen = true;
}

void nativePush64(HookSlot value) {
    if (!callOpen) {
        protocolFault("nativePush64 without nativeInit");
    }
    pendingCall.slots.push_back(value);
}

HookSlot* nativeCall() {
    if (!callOpen) {
        protocolFault("nativeCall without nativeInit");
    }
    callOpen = false;
    // A native with neither a handler nor a fallback returns all zeroes, because nativeInit
    // cleared the result.
    if (auto handler = handlers.find(pendingCall.hash); handler != handlers.end()) {
        handler->second(pendingCall);
    } else if (fallback) {
        fallback(pendingCall);
    }
    // The result is copied out before the call may be moved into the list. The returned pointer
    // stays valid until the next nativeInit clears it.
    resultStorage = pendingCall.result;
    if (keepingCalls) {
        calls.push_back(std::move(pendingCall));
    }
    return reinterpret_cast<HookSlot*>(resultStorage.data());
}

#if !defined(_WIN32)
// On Windows the simulator points the plugin's KERNEL32 import here instead.
extern "C" std::uint64_t GetTickCount64() { return host::pluginTick(); }
#endif
