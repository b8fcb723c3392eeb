#pragma once
// The nine runways the autopilot knows. The records are built on the first
// landing and never moved or destroyed afterwards, so a pointer to one stays
// valid for as long as the plugin is loaded.

#include "airstrips/airstrip.h"

#include <vector>

extern std::vector<Airstrip*> airstripCatalogue;

// Appends the nine records in their fixed order; called only while the list is empty.
void buildAirstripCatalogue();
