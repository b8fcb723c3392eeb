#pragma once
// Where every ped and vehicle was, every quarter of a simulated second.

#include "host/world/world.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sim {

inline constexpr std::uint64_t samplesPerSecond = 4;

struct TrackSample {
    double time;
    world::Handle handle;
    world::Vec3 position;
    double heading;
    double speed;
    bool airborne;
};

class TrackRecorder {
  public:
    // Takes a sample on frame 0 and on the first frame of every quarter second
    // after it (every 15th frame at 60 frames a second).
    void record(const world::World& world);
    const std::vector<TrackSample>& samples() const { return all; }
    // The samples of one entity, in time order.
    std::vector<TrackSample> of(world::Handle handle) const;

  private:
    std::vector<TrackSample> all;
};

void writeTrackCsv(const std::filesystem::path& file, const TrackRecorder& track,
                   const world::World& world);

} // namespace sim
