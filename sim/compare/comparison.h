#pragma once
// A recorded flight held against the world's: per frame where the recording
// has the vehicle's position, both positions and the distance between them;
// the mean and worst of it, when it first went past 25 m, and when each phase
// began in each.

#include "sim/compare/flight_reads.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace sim {

inline constexpr double divergenceMetres = 25.0;

struct ComparedFrame {
    std::uint64_t frame = 0;
    world::Vec3 game;
    std::optional<world::Vec3> world; // none: the world's vehicle was gone
    double error = 0.0;               // metres; 0 when there is no world position
};

struct PhasePair {
    std::string name;
    std::optional<std::uint64_t> gameFrame;
    std::optional<std::uint64_t> worldFrame;
};

struct Comparison {
    std::vector<ComparedFrame> frames;
    double meanError = 0.0;
    double worstError = 0.0;
    std::optional<std::uint64_t> firstBeyond; // the frame the error first went past 25 m
    std::vector<PhasePair> phases;            // the n-th task of each, side by side
};

// `worldPositions`: the world's vehicle on every frame, for frames on which
// its plugin did not read it.
Comparison compareFlights(const FlightReads& game, const FlightReads& world,
                          const std::map<std::uint64_t, world::Vec3>& worldPositions);

} // namespace sim
