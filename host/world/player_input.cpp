/*
 * Keeps the frame on which each held control went down, the free-aim state, and the map waypoint
 * with blip handles counted up from 0x1001.
 */
#include "host/world/player_input.h"

namespace world {

void PlayerInput::setControl(int control, bool down, std::uint64_t frame) {
    if (!down) {
        downSince.erase(control);
    } else if (!downSince.contains(control)) {
        // A control already held keeps its first frame, so isJustPressed holds only on the frame
        // it went down.
        downSince[control] = frame;
    }
}

bool PlayerInput::isPressed(int control) const { return downSince.contains(control); }

bool PlayerInput::isJustPressed(int control, std::uint64_t frame) const {
    auto found = downSince.find(control);
    return found != downSince.end() && found->second == frame;
}

void PlayerInput::aimAt(std::uint32_t entity) {
    aiming = true;
    target = entity;
}

void PlayerInput::setWaypoint(std::optional<Vec3> position) {
    waypointPosition = position;
    if (position) {
        // Clearing the waypoint leaves the old blip value, but waypointBlip then answers 0.
        blip = nextBlip++;
    }
}

} // namespace world
