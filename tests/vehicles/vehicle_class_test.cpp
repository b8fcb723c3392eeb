/*
 * Runs a parameterized test of `vehicleClassOf` against scripted native answers. Each Row sets
 * what the plane and helicopter natives return for one model, then checks the resulting class and
 * whether the helicopter native was called. The rows show that the plane answer is checked first
 * and wins, that the helicopter is asked only when the plane answer is not 1, and that only 1
 * counts as yes.
 */
#include "game/natives.h"
#include "tests/commands/scripted_world.h"
#include "vehicles/vehicle_class.h"

#include <gtest/gtest.h>
#include <ostream>
using vehicles::VehicleClass;
using vehicles::vehicleClassOf;

namespace {

using namespace command_testing;

struct Row {
    const char* name;
    int planeAnswer;
    int heliAnswer;
    VehicleClass expected;
    bool heliAsked;
};

// Gives GoogleTest the row's name to print when a case fails.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class VehicleClassTest : public CommandTest, public testing::WithParamInterface<Row> {};

TEST_P(VehicleClassTest, PlaneFirstThenHelicopterEachTestedAgainstOne) {
    const Row& row = GetParam();
    // Any hash works here, as long as both answer maps and the call below use the same one.
    constexpr Hash model = 0x5555;
    planeAnswers[model] = row.planeAnswer;
    heliAnswers[model] = row.heliAnswer;
    VehicleClass found = VehicleClass::Other;
    runOnScriptFiber([&] { found = vehicleClassOf(model); });
    EXPECT_EQ(found, row.expected);
    // An empty call list must mean the helicopter native was never asked.
    EXPECT_EQ(callsTo(natives::IS_THIS_MODEL_A_HELI.hash).empty(), !row.heliAsked);
}

INSTANTIATE_TEST_SUITE_P(Answers, VehicleClassTest,
                         testing::Values(Row{"Plane", 1, 0, VehicleClass::Plane, false},
                                         Row{"PlaneAndHeli", 1, 1, VehicleClass::Plane, false},
                                         Row{"Heli", 0, 1, VehicleClass::Helicopter, true},
                                         Row{"Neither", 0, 0, VehicleClass::Other, true},
                                         Row{"NonzeroButNotOne", 2, 2, VehicleClass::Other, true}),
                         rowName);

} // namespace
