#pragma once

namespace autopilot {

// Removes the aircraft under control from the world, whoever sits in it, and
// ends the custody.
void releaseLandingVehicle();

} // namespace autopilot
