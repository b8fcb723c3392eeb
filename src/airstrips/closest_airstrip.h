#pragma once

#include "airstrips/airstrip.h"
#include "game/vector3.h"

// The airstrip whose start point is horizontally closest to `point` among those
// that accept an aircraft `width` wide; the airstrip with id 4 when none does.
// Builds the catalogue on first use.
Airstrip* findClosestAirstrip(const Vector3& point, float width);
