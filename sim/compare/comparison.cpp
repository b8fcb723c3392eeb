/*
 * Holds the game's recorded positions against the world's, frame by frame, and pairs each side's
 * tasks by their order. For each recorded frame, the world plugin's own read is taken first and
 * the world's per-frame positions second. A frame with neither keeps no world position and an
 * error of 0, and it is left out of the mean. Phase starts are paired by index up to the longer
 * list.
 */
#include "sim/compare/comparison.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

double distance(const world::Vec3& a, const world::Vec3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

std::optional<world::Vec3> at(const std::map<std::uint64_t, world::Vec3>& positions,
                              std::uint64_t frame) {
    const auto found = positions.find(frame);
    return found != positions.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

Comparison compareFlights(const FlightReads& game, const FlightReads& world,
                          const std::map<std::uint64_t, world::Vec3>& worldPositions) {
    Comparison result;
    double sum = 0.0;
    std::size_t compared = 0;
    for (const auto& [frame, position] : game.positions) {
        ComparedFrame row{frame, position, at(world.positions, frame), 0.0};
        if (!row.world) {
            // This fallback applies only on frames on which the world's plugin did not read its
            // vehicle.
            row.world = at(worldPositions, frame);
        }
        if (row.world) {
            row.error = distance(position, *row.world);
            sum += row.error;
            ++compared;
            // The worst error starts at 0, so a comparison with no compared frames reports a worst
            // of 0.
            result.worstError = std::max(result.worstError, row.error);
            if (!result.firstBeyond && row.error > divergenceMetres) {
                result.firstBeyond = frame;
            }
        }
        result.frames.push_back(row);
    }
    // The mean covers only frames that had a world position. When there are none, it is 0.
    result.meanError = compared > 0 ? sum / static_cast<double>(compared) : 0.0;
    const std::size_t phases = std::max(game.phases.size(), world.phases.size());
    for (std::size_t i = 0; i < phases; ++i) {
        PhasePair pair;
        if (i < game.phases.size()) {
            pair.name = game.phases[i].name;
            pair.gameFrame = game.phases[i].frame;
        }
        if (i < world.phases.size()) {
            // The game's name stands unless it is empty. The side without an n-th task keeps an
            // empty frame.
            pair.name = pair.name.empty() ? world.phases[i].name : pair.name;
            pair.worldFrame = world.phases[i].frame;
        }
        result.phases.push_back(pair);
    }
    return result;
}

} // namespace sim
