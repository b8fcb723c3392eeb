#pragma once
// The world with its natives installed behind the stand-in hook, for tests
// that call the natives as the plugin does and look at what the world did.

#include "host/world/natives.h"
#include "host/world/world.h"
#include "tests/support/plugin_fixture.h"

namespace sim_testing {

class WorldTest : public testing_support::PluginTest {
  protected:
    void SetUp() override {
        PluginTest::SetUp();
        world::installNatives(world);
    }

    // The world made afresh with `definition`, its natives installed.
    void remake(const world::Definition& definition) {
        world = world::World(definition);
        world::installNatives(world);
    }

    // A vehicle of a built-in model. The reference lasts until the next spawn.
    world::Entity& spawn(const char* model, world::Vec3 at, double heading = 0.0,
                         double speed = 0.0) {
        return *world.find(
            world.spawnVehicle(*world.models().byName(model), at, heading, speed, model));
    }

    // A ped at the wheel of `vehicle`.
    world::Entity& driverFor(world::Entity& vehicle) {
        const world::Handle vehicleHandle = vehicle.handle;
        world::Entity& ped = *world.find(world.spawnPed(1, {}, 0, "driver"));
        world.putIntoVehicle(ped, *world.find(vehicleHandle), -1);
        return ped;
    }

    world::World world;
};

} // namespace sim_testing
