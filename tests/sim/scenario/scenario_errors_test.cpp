// A scenario that cannot be used is refused with the file and the key path
// named; tests/sim/commands/command_line_test.cpp shows that nothing is written.

#include "sim/scenario/scenario.h"
#include "tests/sim/run/scenario_test.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// One malformed scenario. name becomes the test's name. json is the whole text handed to
// parseScenario. message is the expected start of the error: the file name "test.json", then the
// key path, such as vehicles[0].colour or events[0].at, then what is wrong there.
struct Row {
    const char* name;
    const char* json;
    const char* message;
};

// Lets gtest show a failing row by its name alone rather than by its raw pointer fields.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Every row must make parseScenario throw. Several rows sit on a limit: seconds 0 is refused, and
// so is 86401, one past the 86400 cap. A frame rate of 5 lies below the 10 to 240 range. Seat 3
// lies past a sedan's seats, -1 to 2. Out-of-range numbers come in three kinds: 1e400 and -1e999
// do not fit a double at all, 5e9 fits but lies outside ±1e9, and 5000000000 is a seat too large
// for a whole number.
const Row rows[] = {
    {"NotJson", R"({ "seconds": 10, })",
     "test.json: not valid JSON: parse error at line 1, column 18"},
    {"NoSeconds", R"({ "ini": "51" })", "test.json: seconds: required"},
    {"SecondsNotANumber", R"({ "seconds": "ten" })", "test.json: seconds: expected a number"},
    {"NoTime", R"({ "seconds": 0 })", "test.json: seconds: must be above 0"},
    {"UnknownTopKey", R"({ "seconds": 10, "sekonds": 5 })", "test.json: sekonds: unknown key"},
    {"UnknownVehicleKey",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0, 0], "colour": "red" } ] })",
     "test.json: vehicles[0].colour: unknown key"},
    {"PointOfTwo",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0] } ] })",
     "test.json: vehicles[0].at: expected [x, y, z]"},
    // A null is a value where it stands, not one left out.
    {"NullVehicle", R"({ "seconds": 10, "vehicles": [ null ] })",
     "test.json: vehicles[0]: expected an object"},
    {"TrueVehicle", R"({ "seconds": 10, "vehicles": [ true ] })",
     "test.json: vehicles[0]: expected an object"},
    {"NamedVehicle", R"({ "seconds": 10, "vehicles": [ "car" ] })",
     "test.json: vehicles[0]: expected an object"},
    {"UnknownModel",
     R"({ "seconds": 10, "vehicles": [ { "id": "z", "model": "zeppelin", "at": [0, 0, 0] } ] })",
     "test.json: vehicles[0].model: unknown model \"zeppelin\"; the models are "
     "airliner, alkonost, alphaz1, avenger, avenger2, besra, bombushka, cargoplane, "
     "cuban800, dodo, duster, fighter, giant, helicopter, howard, hydra, jet, jumbo, "
     "lazer, luxor, luxor2, mammatus, microlight, miljet, mogul, molotok, motorbike, "
     "nimbus, nokota, pyro, rogue, seabreeze, sedan, shamal, starling, strikeforce, "
     "stunt, titan, trainer, tula, velum, velum2, vestra, volatol, or the game's names "
     "of them: asea, bati, maverick"},
    {"BadModelClass",
     R"({ "seconds": 10, "models": { "glider": { "class": "kite", "size": [1, 1, 1] } } })",
     "test.json: models.glider.class: expected \"plane\", \"helicopter\" or \"car\""},
    {"BadGearKind",
     R"({ "seconds": 10, "models": { "glider": { "class": "plane", "size": [9, 7, 2],
                                                "gear": "floats" } } })",
     "test.json: models.glider.gear: expected \"retractable\", \"fixed\" or \"none\""},
    {"BadGearPosition",
     R"({ "seconds": 10, "vehicles": [ { "id": "p", "model": "airliner", "at": [0, 0, 300],
                                         "gear": "half" } ] })",
     "test.json: vehicles[0].gear: must be \"up\" or \"down\""},
    {"OriginAboveTheRoof",
     R"({ "seconds": 10, "models": { "glider": { "class": "plane", "size": [9, 7, 2],
                                                "origin_height": 2 } } })",
     "test.json: models.glider.origin_height: must be 0 or more and below the height"},
    {"DuplicateId",
     R"({ "seconds": 10, "vehicles": [ { "id": "a", "model": "sedan", "at": [0, 0, 0] } ],
          "objects": [ { "id": "a", "at": [1, 1, 0] } ] })",
     "test.json: objects[0].id: duplicate id \"a\""},
    // The player and the clones a scenario makes go by these names.
    {"VehicleCalledPlayer",
     R"({ "seconds": 10, "vehicles": [ { "id": "player", "model": "sedan", "at": [0, 0, 0] } ] })",
     "test.json: vehicles[0].id: \"player\" is reserved"},
    {"ObjectCalledAsAClone",
     R"({ "seconds": 10, "objects": [ { "id": "clone-1", "at": [1, 1, 0] } ] })",
     "test.json: objects[0].id: \"clone-1\" is reserved"},
    {"PlayerInUnknownVehicle", R"({ "seconds": 10, "player": { "vehicle": "plane" } })",
     "test.json: player.vehicle: unknown entity id \"plane\""},
    {"PlayerInAnObject",
     R"({ "seconds": 10, "objects": [ { "id": "crate", "at": [0, 0, 0] } ], "player": { "vehicle": "crate" } })",
     "test.json: player.vehicle: \"crate\" is not a vehicle"},
    {"SeatTheModelLacks",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0, 0] } ],
          "player": { "vehicle": "car", "seat": 3 } })",
     "test.json: player.seat: \"car\" has seats -1 to 2"},
    {"SeatTakenTwice",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0, 0] } ],
          "player": { "vehicle": "car" }, "peds": [ { "id": "p", "vehicle": "car", "seat": -1 } ] })",
     "test.json: peds[0]: seat -1 of \"car\" is taken twice"},
    {"AimAtUnknownId", R"({ "seconds": 10, "events": [ { "at": 1, "aim": "crate" } ] })",
     "test.json: events[0].aim: unknown entity id \"crate\""},
    {"DeleteUnknownId", R"({ "seconds": 10, "events": [ { "at": 1, "delete": "plane" } ] })",
     "test.json: events[0].delete: unknown entity id \"plane\""},
    {"TwoActionsInOneEvent",
     R"({ "seconds": 10, "events": [ { "at": 1, "hold": 0.1, "waypoint": null } ] })",
     "test.json: events[0]: needs exactly one of a press (hold, control), aim, waypoint, delete"},
    {"EventAfterTheEnd", R"({ "seconds": 10, "events": [ { "at": 12, "control": 51 } ] })",
     "test.json: events[0].at: must be from 0 to before the end of the run"},
    {"NumberBeyondADoubleInAPoint",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0, 1e400] } ] })",
     "test.json: vehicles[0].at[2]: out of range: 1e400"},
    {"NumberBeyondADoubleAfterAnArray",
     R"({ "seconds": 10, "water": [ { "min": [0, 0], "max": [1, 1] } ], "waypoint": [0, -1e999, 0] })",
     "test.json: waypoint[1]: out of range: -1e999"},
    {"NumberBeyondTheWorld", R"({ "seconds": 10, "waypoint": [0, 0, 5e9] })",
     "test.json: waypoint[2]: out of range: must be within -1e9 to 1e9"},
    {"SeatBeyondAnInt",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0, 0] } ],
          "player": { "vehicle": "car", "seat": 5000000000 } })",
     "test.json: player.seat: out of range for a whole number"},
    {"LongerThanADay", R"({ "seconds": 86401 })",
     "test.json: seconds: at most 86400 (a simulated day)"},
    {"FrameRateBelowTheWorlds", R"({ "seconds": 10, "framesPerSecond": 5 })",
     "test.json: framesPerSecond: frames a second must be a whole number from 10 to 240"},
    {"FrameRateNotWhole", R"({ "seconds": 10, "framesPerSecond": 29.97 })",
     "test.json: framesPerSecond: expected a whole number"},
    {"StopRuleOnAPed",
     R"({ "seconds": 10, "peds": [ { "id": "p", "at": [0, 0, 0] } ],
          "until": { "parked": "p", "near": [0, 0, 0], "within": 5 } })",
     "test.json: until.parked: \"p\" is not a vehicle"},
    {"WatchingOnForNegativeTime",
     R"({ "seconds": 10, "vehicles": [ { "id": "car", "model": "sedan", "at": [0, 0, 0] } ],
          "until": { "parked": "car", "near": [0, 0, 0], "within": 5, "then": -1 } })",
     "test.json: until.then: must not be below 0"},
};

// Runs the one test below once for each entry of rows.
class ScenarioErrorTest : public testing::TestWithParam<Row> {};

// A scenario that parses without throwing fails through FAIL. Any exception other than
// ScenarioError escapes the catch, and gtest reports it as an error. Only the message's opening is
// compared, so the parser may add more text after it.
TEST_P(ScenarioErrorTest, NamesTheFileAndTheKeyPath) {
    try {
        sim::parseScenario(GetParam().json, "test.json");
        FAIL() << "accepted";
    } catch (const sim::ScenarioError& error) {
        // substr from position 0 never throws. If what() is shorter than the expected message, the
        // whole shorter text is compared and the check fails.
        EXPECT_EQ(std::string(error.what()).substr(0, std::string(GetParam().message).size()),
                  GetParam().message);
    }
}

// Each test is named after its row's name, so names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Malformed, ScenarioErrorTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every example scenario must load through loadScenario, the same path a run takes from a file.
TEST(ExampleScenarios, EveryExampleLoads) {
    int examples = 0;
    // The trials' twins in scenarios/trials/ too.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(sim_testing::exampleScenarios())) {
        // The recursive iterator also yields the directories themselves, and these are skipped.
        // Every regular file is loaded, so any non-scenario file placed under that directory fails
        // this test.
        if (!entry.is_regular_file()) {
            continue;
        }
        // Names the file in any failure that follows.
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(sim::loadScenario(entry.path()));
        ++examples;
    }
    // Without this, an empty or misplaced examples directory would pass with nothing loaded.
    EXPECT_GT(examples, 0);
}

} // namespace
