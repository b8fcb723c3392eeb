// The soak's wrong answers follow each native's shape: what a native answers,
// as its result or through an address it is given, goes wrong, and a native
// that does neither is left alone.

#include "game/natives.h"
#include "sim/soak/soak_faults.h"
#include "tests/host/world/world_test.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using NativeFaultsTest = sim_testing::WorldTest;

bool sameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(NativeFaultsTest, AnswersAndWritesThroughAddressesGoWrongAndNothingElse) {
    world::Entity& vehicle = spawn("sedan", {0, 0, 0});
    const world::Handle handle = vehicle.handle;
    const Hash model = vehicle.model;
    Vector3 trueMinimum{};
    Vector3 trueMaximum{};
    runOnScriptFiber([&] { natives::GET_MODEL_DIMENSIONS(model, &trueMinimum, &trueMaximum); });

    sim::SoakRandom random(1);
    sim::NativeFaults faults(world, random);
    faults.install(0.0, 1.0); // every native broken, on every call
    Vector3 minimum{};
    Vector3 maximum{};
    runOnScriptFiber([&] {
        natives::GET_MODEL_DIMENSIONS(model, &minimum, &maximum);
        natives::GET_ENTITY_COORDS(handle, natives::FALSE);
        natives::SET_ENTITY_COORDS(handle, 1.0f, 2.0f, 3.0f, natives::FALSE, natives::FALSE,
                                   natives::FALSE, natives::FALSE);
        Entity deleted = handle;
        natives::DELETE_ENTITY(&deleted);
    });
    EXPECT_FALSE(sameBits(minimum, trueMinimum));
    EXPECT_FALSE(sameBits(maximum, trueMaximum));

    struct Row {
        const char* name;
        std::uint64_t hash;
        bool wrong;
    };
    const Row rows[] = {
        {"result", natives::GET_ENTITY_COORDS.hash, true},
        {"through addresses only", natives::GET_MODEL_DIMENSIONS.hash, true},
        {"a handle cleared through its address", natives::DELETE_ENTITY.hash, true},
        {"nothing", natives::SET_ENTITY_COORDS.hash, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(faults.wrongAnswers().contains(row.hash), row.wrong) << row.name;
    }
}

} // namespace
