#pragma once
// The scenario's events as changes on frames: a press becomes a control going
// down and, `hold` later, up again; an aim starts and ends likewise.

#include "host/world/world.h"
#include "sim/scenario/cast.h"
#include "sim/scenario/scenario.h"

#include <cstdint>
#include <vector>

namespace sim {

// The frame `seconds` into a run whose frames last `frameSeconds`.
std::uint64_t frameAt(double seconds, double frameSeconds);

class EventSchedule {
  public:
    // Times on `world`'s frames.
    EventSchedule(const Scenario& scenario, const Cast& cast, const world::World& world);

    // Applies every change due on the world's current frame.
    void apply(world::World& world);

  private:
    struct Change {
        std::uint64_t frame;
        enum Kind {
            ControlDown,
            ControlUp,
            AimStart,
            AimEnd,
            Waypoint,
            Remove,
            Wreck,
            BreakGear,
            Freeze
        } kind;
        int control = 0;
        world::Handle entity = 0;
        std::optional<world::Vec3> position;
        double seconds = 0.0;
    };

    std::vector<Change> changes; // by frame, then in the scenario's order
    std::size_t next = 0;
};

} // namespace sim
