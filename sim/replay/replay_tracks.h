#pragma once
// A replay has no world, only what the plugin read. From the coordinates it
// read of the player and of each vehicle it asked about, this rebuilds their
// tracks (heading and speed from one read to the next; on the ground or not
// from the runways' height) so that a replay draws track.csv and flight.svg as
// a run does: a picture of a flight flown in the game.

#include "host/native_call.h"
#include "host/world/world.h"
#include "sim/outputs/track.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace sim {

class ReplayTracks {
  public:
    ReplayTracks() = default;

    // One call the plugin made, with the recorded answer.
    void see(const host::NativeCall& call);
    // After each frame: every entity where it was last read.
    void endFrame();
    void write(const std::filesystem::path& out, const std::string& title) const;

  private:
    struct Read {
        world::Vec3 at;
        std::uint64_t frame = 0;
    };

    world::Entity* shadowOf(std::uint32_t gameHandle);
    void place(world::Entity& shadow, const Read& from, const Read& to);

    world::World shadows;
    TrackRecorder track;
    std::uint32_t playerPed = 0;
    std::map<std::uint32_t, std::uint32_t> modelOf;       // entity: model
    std::map<std::uint32_t, world::VehicleClass> classOf; // model: class
    std::map<std::uint32_t, world::Handle> shadowHandles; // entity: shadow
    std::map<world::Handle, Read> lastRead;               // shadow: where and when it was last read
    std::map<world::Handle, Read> shown;                  // shadow: the read its track shows
};

} // namespace sim
