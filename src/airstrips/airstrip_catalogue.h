#pragma once
// The runways the autopilot knows, a record for each row of runways.def. The records live in static
// storage, built by the compiler; the list shows them from the first landing on and never changes
// afterwards, so a pointer to a record stays valid for as long as the plugin is loaded.

#include "airstrips/airstrip.h"

#include <span>

namespace airstrips {

// Empty until the first landing.
extern std::span<Airstrip* const> airstripCatalogue;

// Fills the list with the records in runways.def's order; called only while it is empty.
void buildAirstripCatalogue();

} // namespace airstrips
