#pragma once
// --landing: which of the plugin's landings a run flies. The plugin reads its
// choice from Volmira.ini, after the key; "default" leaves a scenario's ini
// as it is, so a run flies exactly what it flew before the option was there.

#include "sim/checks/option_checks.h"

#include <optional>
#include <string>

namespace sim {

inline constexpr const char* defaultLanding = "default";
inline constexpr const char* guidedLanding = "guided";

// Refuses anything but "default" and "guided".
ValueCheck landingName();

// The Volmira.ini a run writes for the landing: the scenario's own for the
// default landing; for the guided landing, the scenario's own (or the key 0,
// which a missing file gives too) with the line that chooses it after it.
std::optional<std::string> iniWithLanding(const std::optional<std::string>& ini,
                                          const std::string& landing);

} // namespace sim
