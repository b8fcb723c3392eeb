/*
 * Writes an entity's rotation through the game, always in the autopilot's shared rotationOrder.
 */
#include "autopilot/entity_rotation.h"

#include "game/natives.h"

namespace autopilot {

void setEntityRotation(Entity entity, float pitch, float roll, float yaw, int p5) {
    natives::SET_ENTITY_ROTATION(entity, pitch, roll, yaw, rotationOrder, p5);
}

} // namespace autopilot
