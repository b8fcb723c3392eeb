#pragma once
// A scripted aircraft for the autopilot's tests: the natives that ask about it
// answer from these fields, and the plane geometry natives answer as the game does.

#include "airstrips/airstrip.h"
#include "airstrips/airstrip_catalogue.h"
#include "autopilot/custody.h"
#include "base/log.h"
#include "game/natives.h"
#include "tests/support/ground_natives.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using airstrips::Airstrip;
using airstrips::airstripCatalogue;
using airstrips::buildAirstripCatalogue;
using autopilot::custody;
using autopilot::LandingPhase;

namespace autopilot_testing {

inline constexpr Vehicle aircraftHandle = 50;
inline constexpr Ped pilotHandle = 60;
inline constexpr Ped playerHandle = 1;

// The slot a float argument travels in.
inline std::uint64_t floatSlot(float value) { return std::bit_cast<std::uint32_t>(value); }

struct ScriptedAircraft {
    bool exists = true;
    Vector3 position;
    float heading = 0.0f;
    float submergedLevel = 0.0f;
    std::vector<float> speeds{40.0f};
    Vector3 rotation{2.0f, -3.0f, 350.0f};
    int gearAvailable = 0;
    // The gear reports down (0) from this poll on; never when empty.
    std::optional<int> gearDownFromPoll;
    int gearPolls = 0;
    // The squared distance the game reports from any point to the aircraft.
    std::optional<float> distanceSquared;
};

class AutopilotTest : public testing_support::PluginTest {
  protected:
    void SetUp() override {
        PluginTest::SetUp();
        testing_support::answerGroundNatives();
        const auto realDistance = [](host::NativeCall& call) {
            call.returnFloat(testing_support::squaredDistance(call.floatArg(0), call.floatArg(1),
                                                              call.floatArg(2), call.floatArg(3),
                                                              call.floatArg(4), call.floatArg(5)));
        };
        host::setNativeHandler(natives::VDIST2.hash, [this, realDistance](host::NativeCall& call) {
            if (aircraft.distanceSquared && call.floatArg(3) == aircraft.position.x &&
                call.floatArg(4) == aircraft.position.y) {
                call.returnFloat(*aircraft.distanceSquared);
            } else {
                realDistance(call);
            }
        });
        host::setNativeHandler(natives::PLAYER_PED_ID.hash,
                               [](host::NativeCall& call) { call.returnHandle(playerHandle); });
        host::setNativeHandler(natives::GET_ENTITY_COORDS.hash, [this](host::NativeCall& call) {
            call.returnVector(call.handleArg(0) == playerHandle ? playerPosition
                                                                : aircraft.position);
        });
        host::setNativeHandler(natives::DOES_ENTITY_EXIST.hash, [this](host::NativeCall& call) {
            call.returnInt(aircraft.exists ? 1 : 0);
        });
        host::setNativeHandler(
            natives::GET_ENTITY_SUBMERGED_LEVEL.hash,
            [this](host::NativeCall& call) { call.returnFloat(aircraft.submergedLevel); });
        host::setNativeHandler(natives::GET_ENTITY_HEADING.hash, [this](host::NativeCall& call) {
            call.returnFloat(aircraft.heading);
        });
        host::setNativeHandler(natives::GET_ENTITY_SPEED.hash, [this](host::NativeCall& call) {
            const std::size_t read = callsTo(natives::GET_ENTITY_SPEED.hash).size();
            call.returnFloat(aircraft.speeds.at(std::min(read, aircraft.speeds.size() - 1)));
        });
        host::setNativeHandler(natives::GET_ENTITY_ROTATION.hash, [this](host::NativeCall& call) {
            call.returnVector(aircraft.rotation);
        });
        host::setNativeHandler(
            natives::NATIVE_E43701C36CAFF1A4.hash,
            [this](host::NativeCall& call) { call.returnInt(aircraft.gearAvailable); });
        host::setNativeHandler(
            natives::GET_LANDING_GEAR_STATE.hash, [this](host::NativeCall& call) {
                ++aircraft.gearPolls;
                const bool down =
                    aircraft.gearDownFromPoll && aircraft.gearPolls >= *aircraft.gearDownFromPoll;
                call.returnInt(down ? 0 : 3);
            });
    }

    // Runs `body` on the script fibre with the log open, and as many frames as
    // its waits take.
    void runToEnd(std::function<void()> body) {
        bool done = false;
        runOnScriptFiber([&] {
            openLog();
            body();
            done = true;
        });
        for (int frame = 0; !done && frame < 10000; ++frame) {
            host::runFrames(1);
        }
        ASSERT_TRUE(done);
    }

    // The airstrip (4 unless told) with its points worked out, so that a run
    // under test makes only the calls of its own. Call on the script fibre.
    static Airstrip& preparedAirstrip(int id = 4) {
        if (airstripCatalogue.empty()) {
            buildAirstripCatalogue();
        }
        Airstrip& airstrip = *airstripCatalogue[static_cast<std::size_t>(id - 1)];
        airstrip.getApproachPoint();
        airstrip.getFinalApproachPoint();
        airstrip.getTouchdownPoint();
        airstrip.getLandingHeading();
        return airstrip;
    }

    // Puts the aircraft in custody in `phase`, as a landing start and earlier runs would.
    static void holdAircraft(Airstrip& airstrip, LandingPhase phase) {
        custody.begin(aircraftHandle, pilotHandle, airstrip);
        custody.advance(phase);
    }

    // Marks where the calls of the operation under test begin.
    void markCalls() { firstCallUnderTest = host::recordedCalls().size(); }

    std::vector<host::NativeCall> callsUnderTest(std::uint64_t hash) const {
        std::vector<host::NativeCall> matching;
        const auto& calls = host::recordedCalls();
        for (std::size_t i = firstCallUnderTest; i < calls.size(); ++i) {
            if (calls[i].hash == hash) {
                matching.push_back(calls[i]);
            }
        }
        return matching;
    }

    std::vector<std::uint64_t> hashesUnderTest() const {
        std::vector<std::uint64_t> hashes;
        const auto& calls = host::recordedCalls();
        for (std::size_t i = firstCallUnderTest; i < calls.size(); ++i) {
            hashes.push_back(calls[i].hash);
        }
        return hashes;
    }

    static std::size_t waitsOf(std::uint32_t milliseconds) {
        std::size_t count = 0;
        for (const host::ScriptWaitCall& wait : host::recordedWaits()) {
            count += wait.milliseconds == milliseconds ? 1 : 0;
        }
        return count;
    }

    ScriptedAircraft aircraft;
    Vector3 playerPosition;
    std::size_t firstCallUnderTest = 0;
};

} // namespace autopilot_testing
