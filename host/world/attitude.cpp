/*
 * Holds an aircraft's pitch and roll at what its pilot wants, with the offsets SET_ENTITY_ROTATION
 * left dying away in flight, or clears them flat on the ground.
 */
#include "host/world/motion.h"

#include <algorithm>

namespace world {

void holdAttitude(Entity& aircraft, double pitch, double roll, double recoverySeconds,
                  double seconds) {
    // Each frame keeps the share 1 − seconds/recoverySeconds of the offset: with 2 s recovery and
    // 0.5 s frames, 0.75 a frame; a frame at least recoverySeconds long clears it.
    const double keep = std::max(0.0, 1.0 - seconds / recoverySeconds);
    aircraft.pitchOffset *= keep;
    aircraft.rollOffset *= keep;
    aircraft.pitch = pitch + aircraft.pitchOffset;
    aircraft.roll = roll + aircraft.rollOffset;
}

void levelOnGround(Entity& aircraft) {
    aircraft.pitch = 0.0;
    aircraft.roll = 0.0;
    aircraft.pitchOffset = 0.0;
    aircraft.rollOffset = 0.0;
}

} // namespace world
