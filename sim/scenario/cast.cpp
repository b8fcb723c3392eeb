/*
 * Builds a scenario's world: it registers the scenario's models and water, spawns its vehicles,
 * peds and objects while recording each id's handle, moves the player, and only then seats people,
 * so a seat may name any vehicle in the scenario.
 */
#include "sim/scenario/cast.h"

namespace sim {
namespace {

// Every scenario object spawns with this one model, whatever its setup says.
constexpr const char* objectModel = "prop_box_wood01a";

void seat(world::World& world, const Cast& cast, world::Handle ped,
          const std::optional<Seating>& seating) {
    if (seating) {
        world.putIntoVehicle(*world.find(ped), *world.find(cast.at(seating->vehicle)),
                             seating->seat);
    }
}

} // namespace

Cast populate(world::World& world, const Scenario& scenario) {
    for (const world::Model& model : scenario.models) {
        world.models().add(model);
    }
    for (const world::WaterArea& area : scenario.water) {
        world.terrain().addWater(area);
    }
    Cast cast;
    for (const VehicleSetup& vehicle : scenario.vehicles) {
        // The vehicle's model must be one the world knows by name, because the lookup result is
        // dereferenced.
        cast[vehicle.id] = world.spawnVehicle(*world.models().byName(vehicle.model), vehicle.at,
                                              vehicle.heading, vehicle.speed, vehicle.id);
        world::Entity& spawned = *world.find(cast[vehicle.id]);
        // Gear and vertical speed are applied only to vehicles spawned airborne; grounded ones
        // keep whatever the spawn gave them.
        if (spawned.airborne) {
            if (vehicle.gearDown) {
                spawned.gear.setDown(*vehicle.gearDown);
            }
            spawned.verticalSpeed = vehicle.verticalSpeed;
        }
    }
    for (const PedSetup& ped : scenario.peds) {
        cast[ped.id] = world.spawnPed(world::modelHash(pedModel), ped.at, ped.heading, ped.id);
    }
    for (const ObjectSetup& object : scenario.objects) {
        cast[object.id] =
            world.spawnObject(world::modelHash(objectModel), object.at, object.heading, object.id);
    }
    // The player is not spawned here; the world's player ped is only moved and turned.
    world::Entity& player = *world.find(world.playerPed());
    player.position = scenario.player.at;
    player.heading = world::normalizeHeading(scenario.player.heading);
    seat(world, cast, player.handle, scenario.player.seating);
    for (const PedSetup& ped : scenario.peds) {
        seat(world, cast, cast.at(ped.id), ped.seating);
    }
    // This is the starting waypoint; a SetWaypoint event can replace it later.
    world.input().setWaypoint(scenario.waypoint);
    return cast;
}

} // namespace sim
