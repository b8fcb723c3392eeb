#pragma once
// The stand-in for the script hook: what a test or the simulator uses to load
// the plugin, run frames on a virtual clock and answer its native calls.

#include "host/native_call.h"
#include "platform/hook.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace host {

inline constexpr std::uint64_t clockStartMs = 1'000'000;
inline constexpr int defaultFramesPerSecond = 60;

using ModuleNotification = int (*)(HINSTANCE module, unsigned long reason);
using NativeHandler = std::function<void(NativeCall&)>;
using FrameHook = std::function<void()>;
using TickSource = std::function<std::uint64_t()>;

struct ScriptWaitCall {
    std::uint64_t frame;
    std::uint32_t milliseconds;
};

// The module handle the stand-in passes to the plugin's entry point.
HINSTANCE moduleHandle();

// Attaches the plugin as the loader would (reason 1); returns the entry's result.
int loadModule(ModuleNotification entry);
// Detaches it (reason 0); returns the entry's result.
int unloadModule();
// Starts the registered script afresh on its next frame, as a hook reloading scripts does.
void restartScript();

// Frames a simulated second; set before the first frame of a run, within
// the range world::frameRate accepts.
int framesPerSecond();
void setFramesPerSecond(int frames);

// Runs `count` frames: each advances the clock, runs the frame hook, then resumes
// the script if its wait is over.
void runFrames(std::uint64_t count);
std::uint64_t currentFrame();
std::uint64_t currentTick();
// What the plugin's clock reads: the virtual clock, or what `source` answers
// (a replay answers the recorded ticks). An empty source restores the clock.
void setTickSource(TickSource source);
std::uint64_t pluginTick();

// Answers natives by hash. A hash without a handler goes to the fallback, and
// without a fallback answers all-zero.
void setNativeHandler(std::uint64_t hash, NativeHandler handler);
// The handler installed for `hash`, empty when there is none; lets a caller wrap it.
NativeHandler nativeHandler(std::uint64_t hash);
void setFallbackHandler(NativeHandler handler);
void setFrameHook(FrameHook hook);

const std::vector<NativeCall>& recordedCalls();
std::vector<NativeCall> takeRecordedCalls();
const std::vector<ScriptWaitCall>& recordedWaits();
std::vector<ScriptWaitCall> takeRecordedWaits();
int registrationCount();
int unregistrationCount();

} // namespace host
