#pragma once
// The plugin's landings as the simulator names them, and --landing, which
// chooses one. The plugin reads its landing from Volmira.ini, after the key.

#include "autopilot/landing_mode.h"
#include "sim/checks/option_checks.h"

#include <optional>
#include <string>

namespace sim {

// One row a mode of the plugin. Its name is the plugin's own
// (autopilot::landingModeName): what --landing takes, and what a run records
// as the landing flown, in summary.json's "landing" and in the landing column
// or field of every file a sweep, a study and a band write.
struct LandingRow {
    autopilot::LandingMode mode;
    // The line a run adds to a Volmira.ini that names no landing, to fly this
    // one; null for the default landing, which such a file flies as it is.
    const char* iniLine;
};

inline constexpr LandingRow landingRows[] = {
    {autopilot::LandingMode::standard, nullptr},
    {autopilot::LandingMode::guided, "landing=guided"},
};

inline constexpr const char* defaultLanding = "default";
inline constexpr const char* guidedLanding = "guided";

// Refuses any name but a row's.
ValueCheck landingName();

// The landing the plugin flies with `ini` as its Volmira.ini (none: no file),
// read by the plugin's own reader.
std::string landingOfIni(const std::optional<std::string>& ini);

// The Volmira.ini a run writes to fly `landing`: `ini` as it is when it
// already flies it; otherwise, when it names no landing, `ini` (or the key 0,
// which a missing file gives too) with the row's line after it. An `ini`
// that names another landing is refused with an InputError naming both.
std::optional<std::string> iniWithLanding(const std::optional<std::string>& ini,
                                          const std::string& landing);

} // namespace sim
