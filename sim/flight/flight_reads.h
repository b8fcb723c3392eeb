#pragma once
// What the plugin read of a flight, from the calls it made and the answers it
// got: who the player was, the vehicle they sat in and its model, where that
// vehicle was on each frame it was read, the player's presses, the waypoint,
// and when the plugin handed its pilot each task. The same reader serves a
// recording from the game and a run in the world, so both are read alike.

#include "host/native_call.h"
#include "host/world/geometry.h"
#include "sim/recording/recording_file.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// A control read as down on consecutive reads, from the first to the last.
struct PressRun {
    int control = 0;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};

struct WaypointChange {
    std::uint64_t frame = 0;
    std::optional<world::Vec3> position;
};

// A vehicle task the plugin gave, by the native's name.
struct PhaseStart {
    std::uint64_t frame = 0;
    std::string name;
};

struct FlightReads {
    std::uint32_t playerPed = 0;
    std::uint32_t vehicle = 0; // the first the player sat in; 0: on foot throughout
    std::uint32_t model = 0;   // the vehicle's model hash
    // The heading the vehicle was made with, when the recording made it (the
    // recorder build's trial mode does): the one heading a standing vehicle's
    // reads cannot give.
    std::optional<double> madeHeading;
    // A vehicle the player aimed at and the plugin took over (one it asked
    // IS_ENTITY_A_VEHICLE about and was told yes), and its model.
    std::uint32_t aimedVehicle = 0;
    std::uint32_t aimedModel = 0;
    // The vehicle's position on each frame it (or the player sitting in it)
    // was read; the player's own when there is no vehicle.
    std::map<std::uint64_t, world::Vec3> positions;
    std::vector<PressRun> presses;
    std::vector<WaypointChange> waypoints;
    std::vector<PhaseStart> phases;
    std::uint64_t frames = 0;
    // Game milliseconds of the first and last clock read, and how many frames
    // apart they were: the recording's own frame rate.
    std::uint64_t firstTick = 0;
    std::uint64_t lastTick = 0;
    std::uint64_t tickFrames = 0;
};

class FlightReader {
  public:
    void see(const host::NativeCall& call);
    void tick(std::uint64_t frame, std::uint64_t milliseconds);
    FlightReads finish() const;

  private:
    struct ControlRead {
        std::uint64_t frame = 0;
        bool down = false;
    };

    FlightReads reads;
    std::map<std::uint32_t, std::map<std::uint64_t, world::Vec3>> coordsOf; // entity: frame: where
    std::map<std::uint32_t, double> madeHeadings;                           // vehicle: heading
    std::map<std::uint64_t, std::uint32_t> playerVehicle; // frame: the vehicle the player was in
    std::map<int, std::vector<ControlRead>> controlReads;
    bool waypointActive = false;
    std::optional<world::Vec3> waypointAt;
    bool ticked = false;
    std::uint64_t firstTickFrame = 0;
};

// Frames a second from the recording's clock reads, whole, within what the
// world can run at; the world's default when the clock was never read.
int recordedFramesPerSecond(const FlightReads& reads);

// The flight as the recording's calls show it (sim/recording/recorded_calls.h).
FlightReads readFlight(const Recording& recording);

} // namespace sim
