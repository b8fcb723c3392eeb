#pragma once
// The script's clock and its waits: the two things the plugin is told besides
// the natives' answers, so the recorder build records them here.

#include "platform/hook.h"
#include "platform/tick.h"

#include <cstdint>

#if defined(VOLMIRA_RECORDER)
#include "recorder/recording.h"
#endif

namespace game {

inline std::uint64_t now() {
    const std::uint64_t tick = GetTickCount64();
#if defined(VOLMIRA_RECORDER)
    recorder::recordTick(tick);
#endif
    return tick;
}

inline void wait(HookMilliseconds milliseconds) {
#if defined(VOLMIRA_RECORDER)
    recorder::recordWait(static_cast<std::uint32_t>(milliseconds));
#endif
    scriptWait(milliseconds);
}

} // namespace game
