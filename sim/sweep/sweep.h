#pragma once
// volmira-sim sweep: many landings at every airstrip, side by side, and how
// they went.

#include "sim/assumptions/world_settings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct SweepOptions {
    std::filesystem::path out;
    std::string model = "trainer";
    int runs = 10;
    std::uint64_t seed = 1;
    std::vector<int> airstrips; // empty: all nine
    WorldSettings settings;
};

// Writes DIR/runs/airstrip-A/run-NN/ for each run, DIR/sweep.csv, DIR/sweep.svg
// and DIR/assumptions.json (the settings it ran with, loadable with --assumptions), and prints the
// table. Answers 0 when every run landed, 1 if any did not; throws std::invalid_argument for a
// model or airstrip that does not exist.
int runSweep(const SweepOptions& options);

} // namespace sim
