#pragma once
// A recorded flight held against the world's: per frame where the recording
// has the vehicle's position, both positions and the distance between them;
// the mean and worst of it, when it first went past 25 m, and when each phase
// began in each. A frame on which the world's vehicle no longer exists counts
// like any other, at the distance to where the world last had it: a world that
// wrecks and deletes the vehicle early is that far wrong, not excused.

#include "sim/flight/flight_reads.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace sim {

inline constexpr double divergenceMetres = 25.0;

struct ComparedFrame {
    std::uint64_t frame = 0;
    world::Vec3 game;
    world::Vec3 world;  // where the world last had its vehicle when `gone`
    bool gone = false;  // the world's vehicle no longer existed after this frame
    double error = 0.0; // metres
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
    std::optional<std::uint64_t> firstGone; // the first compared frame without the world's vehicle
    std::size_t goneFrames = 0;
    std::vector<PhasePair> phases; // the n-th task of each, side by side
};

// `worldPositions`: the world's vehicle after every frame on which it existed
// (frame 0: where it was set up). A frame it lacks is one on which the vehicle
// was gone; on the others the plugin's own read of it, if it made one, stands,
// as the recording holds the game's plugin's reads.
Comparison compareFlights(const FlightReads& game, const FlightReads& world,
                          const std::map<std::uint64_t, world::Vec3>& worldPositions);

} // namespace sim
