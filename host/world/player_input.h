#pragma once
// What the player does with the pad and the map: controls held down, free-aim,
// and the map waypoint.

#include "host/world/geometry.h"

#include <cstdint>
#include <map>
#include <optional>

namespace world {

class PlayerInput {
  public:
    // A control goes down or up as of `frame`.
    void setControl(int control, bool down, std::uint64_t frame);
    bool isPressed(int control) const;
    // Down, and it went down on `frame` itself.
    bool isJustPressed(int control, std::uint64_t frame) const;

    // Free-aiming at `target` (0: at nothing), or not aiming at all.
    void aimAt(std::uint32_t target);
    void stopAiming() { aiming = false; }
    bool isAiming() const { return aiming; }
    std::uint32_t aimTarget() const { return target; }

    // Each new waypoint gets a blip handle of its own, as on the game's map.
    void setWaypoint(std::optional<Vec3> position);
    const std::optional<Vec3>& waypoint() const { return waypointPosition; }
    std::uint32_t waypointBlip() const { return waypointPosition ? blip : 0; }

  private:
    std::map<int, std::uint64_t> downSince; // control → frame it went down
    bool aiming = false;
    std::uint32_t target = 0;
    std::optional<Vec3> waypointPosition;
    std::uint32_t blip = 0;
    std::uint32_t nextBlip = 0x1001;
};

} // namespace world
