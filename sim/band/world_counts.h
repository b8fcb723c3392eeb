#pragma once
// What one world's sweep came to: how many runs got each verdict, and how
// many were wrecked by their first contact, whatever their verdict.

#include "sim/sweep/sweep_result.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sim {

// The names of the counts: every verdict in the scorecard's order, then "wrecked".
std::vector<std::string> countNames();

struct WorldCounts {
    int runs = 0;
    std::vector<int> counts; // in countNames' order
};

WorldCounts countWorld(const std::vector<SweepResult>& results);

// World `index`'s counts as a band's shard hands them to the merge: each
// count by its name, so that a count the table gains is never read as another.
nlohmann::ordered_json worldCountsJson(int index, const WorldCounts& world);
// World `index`'s counts from worldCountsJson's object; InputError naming
// `file` for another world's or one that lacks a count.
WorldCounts readWorldCounts(const nlohmann::json& object, int index, const std::string& file);

} // namespace sim
