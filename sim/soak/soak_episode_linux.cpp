/*
 * Builds one randomized soak scenario and plays it out frame by frame. The constructor draws this
 * episode's fault rates and one of five scenario kinds; cases 0 to 2 of its draw set up a landing,
 * 3 and 4 a takeover, 5 and 6 a waypoint, 7 a held key, and the rest a restart. Each set-up
 * changes the world at once and schedules later actions in seconds, which the private at() turns
 * into frame numbers in the `due` multimap. apply must then be called on each frame to run
 * whatever has come due. Faults count in the shared tally only when they found something to act
 * on.
 */
#include "runtime/script.h"
#include "sim/outputs/output_file.h"
#include "sim/scenario/cast.h"
#include "sim/scenario/events.h"
#include "sim/soak/soak_episode.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace sim {
namespace {

// Planes are the subset of vehicles that landing and takeover scenarios may spawn.
constexpr std::array<const char*, 5> planes = {"trainer", "airliner", "jumbo", "giant", "fighter"};
constexpr std::array<const char*, 8> vehicles = {"trainer", "airliner",   "jumbo", "giant",
                                                 "fighter", "helicopter", "sedan", "motorbike"};
constexpr std::array<double, 5> answerFaultChoices = {0.0, 0.0, 0.0005, 0.005, 0.05};
// With some 30 natives answering, one episode in three or so has one broken.
constexpr std::array<double, 3> brokenNativeChoices = {0.0, 0.0, 0.03};
// A short tap on the key; press calls with a longer hold keep the key down instead.
constexpr double pressSeconds = 0.12;
// How long the takeover keeps aiming before it stops, at 1.0 + 0.5 + 0.2 = 1.7 s.
constexpr double aimSeconds = 0.5;
// The random-byte Volmira.ini written by writeIni is between 0 and this many bytes long.
constexpr int longestIni = 64;

// Somewhere over the map, or on its ground.
world::Vec3 anywhereAloft(SoakRandom& random) {
    // The height is absolute. Callers that want the ground use placeOnGround or replace z with 0.
    return {random.uniform(-4000.0, 4000.0), random.uniform(-4000.0, 7500.0),
            random.uniform(150.0, 900.0)};
}

world::Vec3 near(const world::Vec3& centre, SoakRandom& random, double height) {
    // Lands within 300 m on each axis of centre, with height added to centre's z. Centres here are
    // on the ground, so height works as the height above it.
    return {centre.x + random.uniform(-300.0, 300.0), centre.y + random.uniform(-300.0, 300.0),
            centre.z + height};
}

world::Entity& player(world::World& world) { return *world.find(world.playerPed()); }

void placeOnGround(world::World& world, world::Entity& entity, world::Vec3 at) {
    // Replaces the height with the terrain's height at that spot.
    at.z = world.terrain().groundHeight(at.x, at.y);
    world.teleport(entity, at);
}

void writeIni(SoakRandom& random, FaultTally& tally) {
    switch (random.integer(0, 3)) {
    case 0: {
        // Each byte comes from random.bits, so the file may hold any byte, NUL included.
        std::string bytes(static_cast<std::size_t>(random.integer(0, longestIni)), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random.bits());
        }
        OutputFile("Volmira.ini").write(bytes);
        ++tally["Volmira.ini holding random bytes"];
        break;
    }
    case 1:
        std::filesystem::remove("Volmira.ini");
        ++tally["Volmira.ini missing"];
        break;
    // The landings started from here on are guided, the one under way flies on as it began.
    case 2:
        OutputFile("Volmira.ini").write("51\nlanding=guided\n");
        ++tally["Volmira.ini choosing the guided landing"];
        break;
    // The plain file is not a fault, so it adds nothing to the tally.
    default:
        OutputFile("Volmira.ini").write("51\n");
        break;
    }
}

// A directory in the log's place: no one, not even root, can open it for writing.
void setLogWritable(bool writable, FaultTally& tally) {
    if (writable) {
        // Making the log writable only removes a directory standing in its place; an existing log
        // file is kept.
        if (std::filesystem::is_directory("Volmira.log")) {
            std::filesystem::remove("Volmira.log");
        }
        return;
    }
    // remove_all clears any log file or directory first, so create_directory has a free path.
    std::filesystem::remove_all("Volmira.log");
    std::filesystem::create_directory("Volmira.log");
    ++tally["Volmira.log not writable"];
}

} // namespace

SoakEpisode::SoakEpisode(world::World& world, SoakRandom& random, FaultTally& tally,
                         std::function<void()> restartScript)
    : random(random), tally(tally), restartScript(std::move(restartScript)),
      frameSeconds(world.frameSeconds()) {
    // The fault rates are drawn once per episode and read through answerFaultProbability and
    // brokenNativeChance.
    answerFaults = random.pick(std::span<const double>(answerFaultChoices));
    brokenNatives = random.pick(std::span<const double>(brokenNativeChoices));
    switch (random.integer(0, 8)) {
    case 0:
    case 1:
    case 2:
        setUpLanding(world);
        break;
    case 3:
    case 4:
        setUpTakeover(world);
        break;
    case 5:
    case 6:
        setUpWaypoint(world);
        break;
    case 7:
        setUpHeldKey(world);
        break;
    default:
        setUpRestart(world);
        break;
    }
    // Computed after the set-up, because each set-up decides seconds.
    length = frameAt(seconds, frameSeconds);
}

void SoakEpisode::apply(world::World& world) {
    // Runs every action whose frame has come, overdue ones included, in frame order. Each action
    // is moved out and erased before it runs, so the map is not changed under the entry being run.
    while (!due.empty() && due.begin()->first <= world.frame()) {
        const Action action = std::move(due.begin()->second);
        due.erase(due.begin());
        action(world);
    }
}

void SoakEpisode::at(double when, Action action) {
    // Actions due on the same frame run in the order they were scheduled, since a multimap keeps
    // equal keys in insertion order.
    due.emplace(frameAt(when, frameSeconds), std::move(action));
}

// The key the plugin polls, whatever Volmira.ini made of it.
void SoakEpisode::press(double when, double hold) {
    at(when, [this](world::World& world) {
        // The key is read at press time, so a restart that rewrote Volmira.ini is taken into
        // account. It is stored, so the release lets go of the same key even if the ini changed in
        // between.
        heldControl = startUpSettings().controlKey;
        world.input().setControl(heldControl, true, world.frame());
    });
    at(when + hold, [this](world::World& world) {
        world.input().setControl(heldControl, false, world.frame());
    });
}

// `action` answers whether there was anything left to do it to.
void SoakEpisode::fault(double when, const char* name,
                        const std::function<bool(world::World&)>& action) {
    // The action is captured by copy, because the reference parameter ends when fault returns.
    // name points to a string that is stored as is, which the callers here pass as literals.
    at(when, [this, name, action](world::World& world) {
        if (action(world)) {
            ++tally[name];
        }
    });
}

world::Handle SoakEpisode::spawnVehicle(world::World& world, const char* model,
                                        const world::Vec3& at) {
    const world::Model& found = *world.models().byName(model);
    // A vehicle more than 1 m above the ground starts at its model's cruise speed and a random
    // heading, otherwise at rest.
    const bool aloft = at.z > world.terrain().groundHeight(at.x, at.y) + 1.0;
    return world.spawnVehicle(found, at, random.uniform(0.0, 360.0), aloft ? found.cruise : 0.0,
                              model);
}

world::Handle SoakEpisode::seatNewPed(world::World& world, world::Handle vehicle, int seat) {
    const world::Entity& car = *world.find(vehicle);
    // Spawning may move every entity in the store: the car is looked up again after.
    const world::Handle ped =
        world.spawnPed(world::modelHash(pedModel), car.position, car.heading, "ped");
    world.putIntoVehicle(*world.find(ped), *world.find(vehicle), seat);
    return ped;
}

void SoakEpisode::fillPassengerSeats(world::World& world, world::Handle vehicle,
                                     double probability) {
    // Only empty seats get a ped, each with the given chance.
    const int passengers = world.find(vehicle)->vehicleModel->passengers;
    for (int seat = 0; seat < passengers; ++seat) {
        if (world.occupant(*world.find(vehicle), seat) == 0 && random.chance(probability)) {
            seatNewPed(world, vehicle, seat);
        }
    }
}

void SoakEpisode::deleteSometime(world::Handle vehicle, const char* vehicleFault,
                                 const char* driverFault) {
    // The two deletions are drawn independently, so an episode may schedule both, either or
    // neither.
    if (random.chance(0.25)) {
        fault(sometime(), vehicleFault, [vehicle](world::World& world) {
            const bool there = world.find(vehicle) != nullptr;
            world.remove(vehicle);
            return there;
        });
    }
    if (random.chance(0.2)) {
        fault(sometime(), driverFault, [vehicle](world::World& world) {
            const world::Entity* aircraft = world.find(vehicle);
            const world::Entity* driver = aircraft != nullptr ? world.driverOf(*aircraft) : nullptr;
            // The player at the wheel is never removed; such a fault does not count.
            if (driver == nullptr || driver->handle == world.playerPed()) {
                return false;
            }
            world.remove(driver->handle);
            return true;
        });
    }
}

// The player hands a plane in flight to the autopilot, which may then lose it.
void SoakEpisode::setUpLanding(world::World& world) {
    kindName = "landing";
    // The first press at 1 s hands the plane over. In three episodes in ten a later press follows.
    seconds = random.uniform(20.0, 400.0);
    const world::Handle plane = spawnVehicle(
        world, random.pick(std::span<const char* const>(planes)), anywhereAloft(random));
    world.putIntoVehicle(player(world), *world.find(plane), world::driverSeat);
    fillPassengerSeats(world, plane, 0.3);
    press(1.0, pressSeconds);
    if (random.chance(0.3)) {
        press(sometime(), pressSeconds);
    }
    deleteSometime(plane, "aircraft deleted mid-landing", "pilot deleted mid-landing");
    if (random.chance(0.2)) {
        fault(sometime(), "aircraft sunk", [plane](world::World& world) {
            const world::Entity* aircraft = world.find(plane);
            if (aircraft == nullptr) {
                return false;
            }
            const world::Vec3& at = aircraft->position;
            // Puts water 4000 m across around the aircraft, up to 100 m above it.
            world.terrain().addWater(
                {at.x - 2000.0, at.y - 2000.0, at.x + 2000.0, at.y + 2000.0, at.z + 100.0});
            return true;
        });
    }
}

// The player, on foot, aims at something (or nothing) and presses the key.
void SoakEpisode::setUpTakeover(world::World& world) {
    kindName = "takeover";
    seconds = random.uniform(20.0, 200.0);
    world::Entity& me = player(world);
    placeOnGround(world, me, anywhereAloft(random));
    const world::Vec3 home = me.position;
    world::Handle target = 0;
    // Cases 0 to 7 spawn a target: planes and helicopters aloft with a pilot, or on the ground
    // empty; a sedan, with a driver half the time; the ped at a sedan's wheel; a ped on foot; or a
    // crate. Any other draw leaves target at 0, so there is nothing to aim at.
    switch (random.integer(0, 8)) {
    case 0:
        target = spawnVehicle(world, random.pick(std::span<const char* const>(planes)),
                              near(home, random, 300.0));
        seatNewPed(world, target, world::driverSeat);
        break;
    case 1:
        target = spawnVehicle(world, random.pick(std::span<const char* const>(planes)),
                              near(home, random, 0.0));
        break;
    case 2:
        target = spawnVehicle(world, "helicopter", near(home, random, 200.0));
        seatNewPed(world, target, world::driverSeat);
        break;
    case 3:
        target = spawnVehicle(world, "helicopter", near(home, random, 0.0));
        break;
    case 4:
        target = spawnVehicle(world, "sedan", near(home, random, 0.0));
        if (random.chance(0.5)) {
            seatNewPed(world, target, world::driverSeat);
        }
        break;
    case 5: {
        // Aimed at the ped at the wheel rather than at the car.
        const world::Handle car = spawnVehicle(world, "sedan", near(home, random, 0.0));
        deleteSometime(car, "taken-over vehicle deleted", "taken-over driver deleted");
        target = seatNewPed(world, car, world::driverSeat);
        break;
    }
    case 6:
        target = world.spawnPed(world::modelHash(pedModel), near(home, random, 0.0), 0.0, "ped");
        break;
    case 7:
        target = world.spawnObject(world::modelHash("prop_box_wood01a"), near(home, random, 0.0),
                                   0.0, "object");
        break;
    default:
        break;
    }
    // Case 5 aims at a ped, so its car's deletions were scheduled inside that case.
    if (world.find(target) != nullptr && world.find(target)->isVehicle()) {
        deleteSometime(target, "taken-over vehicle deleted", "taken-over driver deleted");
    }
    // The player aims at 1.0 s, presses at 1.2 s while still aiming, and stops aiming at 1.7 s.
    at(1.0, [target](world::World& world) { world.input().aimAt(target); });
    press(1.2, pressSeconds);
    at(1.0 + aimSeconds + 0.2, [](world::World& world) { world.input().stopAiming(); });
}

// The player at the wheel of anything, with the map's waypoint set.
void SoakEpisode::setUpWaypoint(world::World& world) {
    kindName = "waypoint";
    seconds = random.uniform(20.0, 120.0);
    const char* model = random.pick(std::span<const char* const>(vehicles));
    const world::Vec3 start = anywhereAloft(random);
    const world::Handle vehicle =
        spawnVehicle(world, model, random.chance(0.5) ? start : world::Vec3{start.x, start.y, 0.0});
    world.putIntoVehicle(player(world), *world.find(vehicle), world::driverSeat);
    fillPassengerSeats(world, vehicle, 0.3);
    const world::Vec3 waypoint = anywhereAloft(random);
    // Only the waypoint's x and y are used; its height is 0.
    world.input().setWaypoint(world::Vec3{waypoint.x, waypoint.y, 0.0});
    press(1.0, pressSeconds);
    if (random.chance(0.2)) {
        at(sometime(), [](world::World& world) { world.input().setWaypoint(std::nullopt); });
    }
    deleteSometime(vehicle, "vehicle deleted on the way", "driver deleted on the way");
}

// The key held down for minutes in any seat of any vehicle.
void SoakEpisode::setUpHeldKey(world::World& world) {
    kindName = "held key";
    const double hold = random.uniform(60.0, 300.0);
    // The episode runs on 5 s past the release, so the key's release and its aftermath are seen.
    seconds = hold + 5.0;
    const char* model = random.pick(std::span<const char* const>(vehicles));
    const world::Vec3 start = anywhereAloft(random);
    // The vehicle starts at height 0, so it is parked, not flying.
    const world::Handle vehicle = spawnVehicle(world, model, {start.x, start.y, 0.0});
    const int passengers = world.find(vehicle)->vehicleModel->passengers;
    world.putIntoVehicle(player(world), *world.find(vehicle),
                         random.integer(world::driverSeat, passengers - 1));
    fillPassengerSeats(world, vehicle, 0.5);
    press(1.0, hold);
    ++tally["key held for minutes"];
    // Adds the hold in whole seconds, with the fraction dropped.
    tally["seconds the key was held"] += static_cast<std::uint64_t>(hold);
}

// The hook starts the script again, with whatever Volmira.ini and Volmira.log now are.
void SoakEpisode::setUpRestart(world::World& world) {
    kindName = "restart";
    seconds = random.uniform(5.0, 30.0);
    placeOnGround(world, player(world), anywhereAloft(random));
    // At 0.5 s the ini is rewritten, the log is left unwritable four times in ten, and the script
    // restarts. The press at 2 s then reaches the restarted script.
    at(0.5, [this](world::World&) {
        writeIni(random, tally);
        setLogWritable(!random.chance(0.4), tally);
        restartScript();
        ++tally["script restarted"];
    });
    press(2.0, pressSeconds);
}

} // namespace sim
