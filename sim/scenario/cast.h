#pragma once
// Sets the scenario's world up and keeps which handle each scenario id got.

#include "host/world/world.h"
#include "sim/scenario/scenario.h"

#include <map>
#include <string>

namespace sim {

using Cast = std::map<std::string, world::Handle>;

// The model of every ped the simulator places, in scenarios and in the soak.
inline constexpr const char* pedModel = "a_m_y_pilot_01";

// Adds the scenario's models and water, places everyone and seats them.
Cast populate(world::World& world, const Scenario& scenario);

} // namespace sim
