/*
 * Flies a scenario in the world with a FlightReader watching, and returns its reads with the
 * subject's position at each frame. After each frame the watch callback feeds every native call of
 * that frame to the reader, then records where the subject is. runScenario returns before finish()
 * is called, so the reads cover the whole run.
 */
#include "sim/flight/world_flight.h"

#include "sim/run/run.h"

#include <nlohmann/json.hpp>

namespace sim {

WorldFlight flyInWorld(const Scenario& scenario, const std::filesystem::path& folder,
                       const WorldSettings& settings, bool everything) {
    WorldFlight flight;
    FlightReader reader;
    world::Handle subject = 0;
    RunOptions options;
    options.settings = settings;
    options.trace = everything;
    options.picture = everything;
    // Where the subject was set up: the last place the world had it, should it
    // be gone after the first frame.
    flight.positions[0] =
        scenario.vehicles.empty() ? scenario.player.at : scenario.vehicles.front().at;
    options.watch = [&](const world::World& world, const std::vector<host::NativeCall>& calls) {
        for (const host::NativeCall& call : calls) {
            reader.see(call);
        }
        // The subject is chosen only once, on the first watched frame: the player's vehicle if
        // they sit in one, else the player, and it is kept even if the player later changes
        // vehicle.
        if (subject == 0) {
            const world::Entity* player = world.find(world.playerPed());
            subject = player->vehicle != 0 ? player->vehicle : player->handle;
        }
        // Once the subject no longer exists, no frames are added, so the map's last entry is the
        // last place the world had it.
        if (const world::Entity* vehicle = world.find(subject)) {
            flight.positions[world.frame()] = vehicle->position;
        }
    };
    runScenario(scenario, folder, options);
    flight.reads = reader.finish();
    return flight;
}

} // namespace sim
