#pragma once
// The autopilot's landings, and the one place that says what each does: how
// it starts once custody holds the aircraft, and how it flies a frame. A
// landing ends, or is cancelled, by custody's release, which drops the mode's
// own state with the aircraft: no mode keeps anything of a landing elsewhere.
//
// Adding a mode: its value, its state as an alternative of LandingState and
// its row of names here, its cases in landing_mode.cpp, and its own files for
// the flying.

#include "autopilot/guided_flight.h"
#include "autopilot/landing_phase.h"
#include "base/same_word.h"
#include "game/types.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace autopilot {

enum class LandingMode : int { standard = 0, guided = 1 };

// The default landing's own state: the game's pilot flies its legs, and the
// phase monitor says how far they have come.
struct StandardLanding {
    LandingPhase phase = LandingPhase::Approach;
};

// What custody holds of a landing: nothing, or its mode's own state, in the
// order of LandingMode after the empty first.
using LandingState = std::variant<std::monostate, StandardLanding, GuidedFlight>;
static_assert(std::is_same_v<
              std::variant_alternative_t<1 + static_cast<int>(LandingMode::guided), LandingState>,
              GuidedFlight>);

// The name Volmira.ini's line "landing=NAME" gives each mode, as the log
// writes it; the simulator reads the table too.
struct LandingModeName {
    LandingMode mode;
    const char* name;
};
inline constexpr LandingModeName landingModeNames[] = {
    {LandingMode::standard, "default"},
    {LandingMode::guided, "guided"},
};

inline const char* landingModeName(LandingMode mode) {
    for (const LandingModeName& row : landingModeNames) {
        if (row.mode == mode) {
            return row.name;
        }
    }
    return landingModeNames[0].name;
}

// The mode `name` names, in any case; none for any other text.
inline std::optional<LandingMode> findLandingMode(const char* name) {
    for (const LandingModeName& row : landingModeNames) {
        if (base::sameWord(name, row.name)) {
            return row.mode;
        }
    }
    return std::nullopt;
}

// A mode's state as a landing of it begins.
LandingState freshLandingState(LandingMode mode);

// Starts the landing custody has just taken the aircraft into; the mode is
// custody's. `model` is the aircraft's.
void startModeLanding(Hash model);

// One frame of the landing custody holds, if any.
void flyLandingFrame();

// Whether custody's landing state agrees with what custody holds: what the
// soak checks between frames.
bool landingStateAgrees();

} // namespace autopilot
