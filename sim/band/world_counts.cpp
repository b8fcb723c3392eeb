#include "sim/band/world_counts.h"

#include "sim/verdict/scorecard.h"

#include <iterator>

namespace sim {

std::vector<std::string> countNames() {
    std::vector<std::string> names(std::begin(verdicts), std::end(verdicts));
    names.emplace_back("wrecked");
    return names;
}

WorldCounts countWorld(const std::vector<SweepResult>& results) {
    WorldCounts world{static_cast<int>(results.size()),
                      std::vector<int>(std::size(verdicts) + 1, 0)};
    for (const SweepResult& result : results) {
        for (std::size_t i = 0; i < std::size(verdicts); ++i) {
            world.counts[i] += result.card.verdict == verdicts[i] ? 1 : 0;
        }
        if (result.card.contact && result.card.contact->damage != "none") {
            ++world.counts.back();
        }
    }
    return world;
}

} // namespace sim
