/*
 * Holds the game's recorded positions against the world's frame by frame, counting every recorded
 * frame. On a frame on which the world's vehicle exists, the world plugin's read is taken if it
 * made one, and otherwise where the world had the vehicle. On a frame on which the vehicle was
 * gone, the distance is measured to where the world last had it. Such frames are counted as gone
 * and still enter the mean, the worst error and the first frame past 25 m. Phase starts are paired
 * by index up to the longer list.
 */
#include "sim/flight/comparison.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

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

// Where the world last had its vehicle before `frame`; the first place it had
// it when there is none before.
std::optional<world::Vec3> lastSeen(const std::map<std::uint64_t, world::Vec3>& positions,
                                    std::uint64_t frame) {
    if (positions.empty()) {
        return std::nullopt;
    }
    const auto after = positions.lower_bound(frame);
    // The frame is one the map lacks, so lower_bound finds the first entry after it, and the entry
    // before that is the last one before the frame. For example, with entries {0, 1, 2, 5} and
    // frame 3, lower_bound finds 5 and the answer is 2.
    return after == positions.begin() ? after->second : std::prev(after)->second;
}

} // namespace

Comparison compareFlights(const FlightReads& game, const FlightReads& world,
                          const std::map<std::uint64_t, world::Vec3>& worldPositions) {
    Comparison result;
    double sum = 0.0;
    for (const auto& [frame, position] : game.positions) {
        ComparedFrame row{frame, position, {}, false, 0.0};
        if (const std::optional<world::Vec3> after = at(worldPositions, frame)) {
            // The plugin's own read wins over where the world had the vehicle, since the recording
            // holds the game plugin's reads.
            row.world = at(world.positions, frame).value_or(*after);
            row.error = distance(position, row.world);
        } else {
            row.gone = true;
            ++result.goneFrames;
            if (!result.firstGone) {
                result.firstGone = frame;
            }
            const std::optional<world::Vec3> last = lastSeen(worldPositions, frame);
            row.world = last.value_or(position);
            // With no world positions at all, the world's point is set to the game's own point and
            // the error to infinity. That makes the worst error infinite and marks this frame as
            // the first past 25 m.
            row.error = last ? distance(position, *last) : std::numeric_limits<double>::infinity();
        }
        sum += row.error;
        result.worstError = std::max(result.worstError, row.error);
        if (!result.firstBeyond && row.error > divergenceMetres) {
            result.firstBeyond = frame;
        }
        result.frames.push_back(row);
    }
    // Gone frames count in the mean just like the others.
    result.meanError =
        result.frames.empty() ? 0.0 : sum / static_cast<double>(result.frames.size());
    const std::size_t phases = std::max(game.phases.size(), world.phases.size());
    for (std::size_t i = 0; i < phases; ++i) {
        PhasePair pair;
        if (i < game.phases.size()) {
            pair.name = game.phases[i].name;
            pair.gameFrame = game.phases[i].frame;
        }
        if (i < world.phases.size()) {
            pair.name = pair.name.empty() ? world.phases[i].name : pair.name;
            pair.worldFrame = world.phases[i].frame;
        }
        result.phases.push_back(pair);
    }
    return result;
}

} // namespace sim
