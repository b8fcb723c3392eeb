#pragma once
// What compare writes and prints: compare.csv, compare.svg (both tracks on
// the map and in profile, each phase's start marked) and the summary.

#include "sim/flight/comparison.h"

#include <filesystem>
#include <string>

namespace sim {

// Frame n is n * frameSeconds into the flight: the world's frames, which the
// recording's follow one for one.
void writeComparisonCsv(const std::filesystem::path& file, const Comparison& comparison,
                        double frameSeconds);
void writeComparisonPicture(const std::filesystem::path& file, const Comparison& comparison,
                            const FlightReads& game, const FlightReads& world,
                            const std::string& title, double frameSeconds);
std::string describeComparison(const Comparison& comparison, double frameSeconds);

} // namespace sim
