/*
 * Runs a scenario in the world and collects two things from it. One is the world's plugin's reads,
 * built from every native call, exactly as a recording's are. The other is the subject's position
 * after each frame. The watch callback fixes the subject on its first call and keeps it from then
 * on. A frame on which the subject no longer exists gets no position, and that gap is what the
 * comparison counts as gone.
 */
#include "sim/compare/world_flight.h"

#include "sim/run.h"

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
    options.watch = [&](const world::World& world, const std::vector<host::NativeCall>& calls) {
        for (const host::NativeCall& call : calls) {
            reader.see(call);
        }
        if (subject == 0) {
            const world::Entity* player = world.find(world.playerPed());
            // The subject is the player's vehicle if the player is seated in one, otherwise the
            // player.
            subject = player->vehicle != 0 ? player->vehicle : player->handle;
        }
        if (const world::Entity* vehicle = world.find(subject)) {
            // Positions are keyed by the world's frame, so they can be matched against the
            // recording's frame numbers.
            flight.positions[world.frame()] = vehicle->position;
        }
    };
    runScenario(scenario, folder, options);
    // Called only after the run, once the reader has seen every call.
    flight.reads = reader.finish();
    return flight;
}

} // namespace sim
