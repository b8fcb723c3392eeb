/*
 * Sorts a model into plane, helicopter or other by asking the game's model natives, the plane
 * question first.
 */
#include "vehicles/vehicle_class.h"

#include "game/natives.h"

namespace vehicles {

VehicleClass vehicleClassOf(Hash model) {
    if (natives::IS_THIS_MODEL_A_PLANE(model) == natives::TRUE) {
        return VehicleClass::Plane;
    }
    if (natives::IS_THIS_MODEL_A_HELI(model) == natives::TRUE) {
        return VehicleClass::Helicopter;
    }
    return VehicleClass::Other;
}

} // namespace vehicles
