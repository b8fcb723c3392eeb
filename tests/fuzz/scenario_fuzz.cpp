// A scenario as anyone may write it: any bytes at all. The reader must refuse
// what it cannot use with a ScenarioError naming the file, never crash or
// throw anything else, and what it accepts must be a run the simulator can
// make: a length within a simulated day, every event inside it.

#include "sim/scenario/scenario.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "accepted scenario: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const sim::Scenario scenario = sim::parseScenario(text, "fuzz.json");
        if (!(scenario.seconds > 0.0 && scenario.seconds <= 86'400.0)) {
            fail("a length outside a simulated day");
        }
        for (const sim::Event& event : scenario.events) {
            if (!(event.at >= 0.0 && event.at < scenario.seconds)) {
                fail("an event outside the run");
            }
        }
        for (const sim::VehicleSetup& vehicle : scenario.vehicles) {
            if (!std::isfinite(vehicle.at.x + vehicle.at.y + vehicle.at.z + vehicle.speed)) {
                fail("a vehicle somewhere no number reaches");
            }
        }
    } catch (const sim::ScenarioError& error) {
        if (std::string(error.what()).rfind("fuzz.json: ", 0) != 0) {
            fail("a refusal that does not name the file");
        }
    }
    return 0;
}
