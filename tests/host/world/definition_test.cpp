// A world keeps what it was made with: two worlds of one process, made with
// different guesses and frame rates and stepped in turns, each move by their own.

#include "host/world/runways.h"
#include "host/world/world.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldDefinition, TwoWorldsDoNotSeeEachOthers) {
    world::Assumptions changedGuesses;
    changedGuesses.spawnGear = world::SpawnGear::up;
    changedGuesses.runwaySurfaceShift = 1.3;
    world::World defaults;
    world::World changed({changedGuesses, 30});

    const world::Runway& runway = *world::findRunway(7);
    EXPECT_NEAR(changed.terrain().groundHeight(runway.start.x, runway.start.y) -
                    defaults.terrain().groundHeight(runway.start.x, runway.start.y),
                1.3, 1e-9);

    // Far from every airfield, flying north at cruise with nobody at the controls.
    const auto place = [](world::World& in) -> world::Entity& {
        const world::Model& airliner = *in.models().byName("airliner");
        return *in.find(in.spawnVehicle(airliner, {20000, 0, 300}, 0.0, airliner.cruise, "jet"));
    };
    const world::Handle inDefaults = place(defaults).handle;
    const world::Handle inChanged = place(changed).handle;
    EXPECT_EQ(defaults.find(inDefaults)->gear.state(), world::LandingGear::Deployed);
    EXPECT_EQ(changed.find(inChanged)->gear.state(), world::LandingGear::Retracted);

    for (int frame = 0; frame < 30; ++frame) {
        defaults.step();
        changed.step();
    }
    EXPECT_NEAR(defaults.seconds(), 0.5, 1e-12);
    EXPECT_NEAR(changed.seconds(), 1.0, 1e-12);
    const double cruise = defaults.models().byName("airliner")->cruise;
    EXPECT_NEAR(defaults.find(inDefaults)->position.y, cruise * 0.5, 1e-9);
    EXPECT_NEAR(changed.find(inChanged)->position.y, cruise * 1.0, 1e-9);
}

} // namespace
