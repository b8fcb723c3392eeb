#pragma once
// summary.json: how the run ended and where everyone is.

#include "host/world/world.h"
#include "sim/outputs/run_end.h"
#include "sim/scenario/scenario.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace sim {

// How the run ended goes in as its word (run_end.h), the landing the plugin
// flew as its name (sim/scenario/landing_option.h). The assumptions and the
// frame rate the world was made with are recorded under "assumptions"; each
// plane that flew is judged once, under "flight".
nlohmann::ordered_json summarize(const world::World& world, const Scenario& scenario, RunEnd ended);

// The one judge's verdict (sim/verdict/scorecard.h) on a plane's landing, as
// summary.json gives it, against the runway it was landing at.
std::string landingVerdict(const world::World& world, const world::Entity& plane);

// Text from outside (a path, a name read from a recording) as JSON keeps it
// whole: a string when it is UTF-8, else {"not_utf8": the text with every
// byte outside printable ASCII, and every '%', written as %XX}.
nlohmann::ordered_json textForJson(std::string_view text);

void writeSummary(const std::filesystem::path& file, const nlohmann::ordered_json& summary);
nlohmann::ordered_json readSummary(const std::filesystem::path& file);

// A few lines for the terminal: how long, how it ended, where each vehicle is,
// and each plane's verdict with the figures its scorecard gives.
std::string describeSummary(const nlohmann::ordered_json& summary);

} // namespace sim
