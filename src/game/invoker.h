#pragma once
// The one way into the game: every native is a hash, its arguments one 64-bit
// slot each, and its result copied out before anything else can reuse the
// hook's result storage.

#include "game/slots.h"
#include "platform/hook.h"

#include <cstdint>

#if defined(VOLMIRA_RECORDER)
#include "game/call_recording.h"
#endif

namespace game {

template <typename R, typename... Args> R invoke(std::uint64_t hash, Args... args) {
    nativeInit(hash);
    (nativePush64(toSlot(args)), ...);
#if defined(VOLMIRA_RECORDER)
    const HookSlot* result = nativeCall();
    recorder::recordCall<R>(hash, result, args...);
    return readResult<R>(result);
#else
    return readResult<R>(nativeCall());
#endif
}

} // namespace game
