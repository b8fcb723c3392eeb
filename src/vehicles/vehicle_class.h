#pragma once

#include "game/types.h"

namespace vehicles {

enum class VehicleClass { Plane, Helicopter, Other };

// A model that claims to be both counts as a plane: the helicopter question is
// asked only when the plane question says no.
VehicleClass vehicleClassOf(Hash model);

inline bool isAircraft(VehicleClass vehicleClass) { return vehicleClass != VehicleClass::Other; }

} // namespace vehicles
