/*
 * Tallies one world's sweep results, one count per verdict plus a final "wrecked" count, and
 * carries those tallies to and from a shard's JSON. Both writing and reading go through
 * countNames, so each count keeps its name and position on both sides of the merge.
 */
#include "sim/band/world_counts.h"

#include "sim/checks/input_error.h"
#include "sim/verdict/scorecard.h"
#include "sim/verdict/verdict.h"

#include <iterator>

namespace sim {

std::vector<std::string> countNames() {
    std::vector<std::string> names;
    for (const VerdictRow& row : verdictRows) {
        names.emplace_back(row.name);
    }
    names.emplace_back("wrecked");
    return names;
}

WorldCounts countWorld(const std::vector<SweepResult>& results) {
    // One slot per verdict row, plus a last slot for wrecks. A result's verdict value indexes the
    // slots directly, so the verdict values must run in verdictRows' order.
    WorldCounts world{static_cast<int>(results.size()),
                      std::vector<int>(std::size(verdictRows) + 1, 0)};
    for (const SweepResult& result : results) {
        ++world.counts[static_cast<std::size_t>(result.card.verdict)];
        // Wrecks are counted apart from the verdict, and only for runs that had a contact, so a
        // run can add to both its verdict's count and the last count.
        if (result.card.contact && world::wrecks(result.card.contact->damage)) {
            ++world.counts.back();
        }
    }
    return world;
}

nlohmann::ordered_json worldCountsJson(int index, const WorldCounts& world) {
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    const std::vector<std::string> names = countNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        counts[names[i]] = world.counts[i];
    }
    return {{"world", index}, {"runs", world.runs}, {"counts", counts}};
}

WorldCounts readWorldCounts(const nlohmann::json& object, int index, const std::string& file) {
    const std::string which = file + ": world " + std::to_string(index);
    WorldCounts world;
    try {
        if (object.at("world").get<int>() != index) {
            throw InputError(which + " is not where the shard's worlds have it");
        }
        world.runs = object.at("runs").get<int>();
        for (const std::string& name : countNames()) {
            world.counts.push_back(object.at("counts").at(name).get<int>());
        }
    } catch (const nlohmann::json::exception&) {
        throw InputError(which + " lacks a whole number of runs or of one of its counts");
    }
    return world;
}

} // namespace sim
