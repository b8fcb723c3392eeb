#pragma once
// One random scenario of the soak: a situation built in a fresh world, what the
// player does in it, and the faults to come, each due on a frame of its own.

#include "host/world/world.h"
#include "sim/soak/soak_random.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sim {

// How often each kind of fault was injected over the whole soak.
using FaultTally = std::map<std::string, std::uint64_t>;

class SoakEpisode {
  public:
    // Builds a random situation in `world`, which must be fresh; `restartScript`
    // has the hook start the plugin's script afresh.
    SoakEpisode(world::World& world, SoakRandom& random, FaultTally& tally,
                std::function<void()> restartScript);
    SoakEpisode(const SoakEpisode&) = delete;
    SoakEpisode& operator=(const SoakEpisode&) = delete;

    const char* kind() const { return kindName; }
    std::uint64_t frames() const { return length; }
    // How likely each native answer of this episode is to be wrong, and each
    // native to give one wrong answer throughout.
    double answerFaultProbability() const { return answerFaults; }
    double brokenNativeChance() const { return brokenNatives; }

    // Applies what is due on the world's current frame.
    void apply(world::World& world);

  private:
    using Action = std::function<void(world::World&)>;

    void setUpLanding(world::World& world);
    void setUpTakeover(world::World& world);
    void setUpWaypoint(world::World& world);
    void setUpHeldKey(world::World& world);
    void setUpRestart(world::World& world);

    void at(double when, Action action);
    void press(double when, double hold);
    void fault(double when, const char* name, const std::function<bool(world::World&)>& action);
    // Now and then, the vehicle or the ped at its wheel is removed from the world.
    void deleteSometime(world::Handle vehicle, const char* vehicleFault, const char* driverFault);
    double sometime() { return random.uniform(2.0, seconds); }
    // Flying at its cruise speed when `at` is above the ground.
    world::Handle spawnVehicle(world::World& world, const char* model, const world::Vec3& at);
    world::Handle seatNewPed(world::World& world, world::Handle vehicle, int seat);
    void fillPassengerSeats(world::World& world, world::Handle vehicle, double probability);

    SoakRandom& random;
    FaultTally& tally;
    std::function<void()> restartScript;
    double frameSeconds;
    const char* kindName = "";
    double seconds = 0.0;
    std::uint64_t length = 0;
    double answerFaults = 0.0;
    double brokenNatives = 0.0;
    int heldControl = 0;
    std::multimap<std::uint64_t, Action> due;
};

} // namespace sim
