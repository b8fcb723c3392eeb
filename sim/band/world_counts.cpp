#include "sim/band/world_counts.h"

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
    WorldCounts world{static_cast<int>(results.size()),
                      std::vector<int>(std::size(verdictRows) + 1, 0)};
    for (const SweepResult& result : results) {
        ++world.counts[static_cast<std::size_t>(result.card.verdict)];
        if (result.card.contact && world::wrecks(result.card.contact->damage)) {
            ++world.counts.back();
        }
    }
    return world;
}

} // namespace sim
