#pragma once
// A small game world for the command tests: it answers the natives the
// commands ask, moves peds between seats as the game would, and keeps a
// timeline of what the player would see and what the plugin logged.

#include "game/types.h"
#include "game/vector3.h"
#include "host/native_call.h"
#include "tests/support/plugin_fixture.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace command_testing {

inline constexpr Ped playerPed = 100;
inline constexpr Player playerId = 7;
inline constexpr Ped firstClone = 500;
inline constexpr Blip waypointBlip = 77;
inline constexpr Hash planeModel = 0x11;
inline constexpr Hash heliModel = 0x22;
inline constexpr Hash carModel = 0x33;

// The slot a float or a signed int argument travels in.
inline std::uint64_t slot(float value) { return std::bit_cast<std::uint32_t>(value); }
inline std::uint64_t slot(int value) { return static_cast<std::uint32_t>(value); }

// Names a parameterised test after the `name` of its table row.
inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };

class CommandTest : public testing_support::PluginTest {
  protected:
    void SetUp() override;

    void addVehicle(Vehicle vehicle, Hash model, int passengerCount);
    void addPed(Ped ped);
    void seatPed(Ped ped, Vehicle vehicle, int seat);
    Ped pedInSeat(Vehicle vehicle, int seat) const;
    std::map<int, Ped> seatsOf(Vehicle vehicle) const;

    // Loads the plugin and runs its first frame, whose tick polls the key up.
    void startPlugin();
    // Holds the key down until the next poll has seen it, then lets it go.
    void pressKey();

    // The timeline entries of the given kinds, in order. Kinds: "log:",
    // "help:", "feed:", "drive" (a drive-to-coordinate task, with its ped,
    // vehicle and driving style) and any other native by its name.
    std::vector<std::string> events(std::initializer_list<std::string> kinds);
    void forgetEvents();

    int keyJustPressed = 0;
    int keyPressed = 0;
    // The plugin tests these two answers against 0 only.
    int waypointActive = 0;
    Vector3 waypoint;
    int freeAiming = 0;
    Entity aimedAt = 0;
    float headingFromVector = 0.0f;
    float squaredDistance = 0.0f;
    // The game answers CLONE_PED with 0 when it cannot make the clone (its ped pool is full).
    bool clonesRefused = false;
    std::map<Hash, int> planeAnswers{{planeModel, 1}};
    std::map<Hash, int> heliAnswers{{heliModel, 1}};
    std::map<Entity, Vector3> positions;
    std::map<Entity, float> headings;
    std::set<Entity> existing;

  private:
    void answer(host::NativeCall& call);
    void note(const host::NativeCall& call);
    void collectLogLines();
    void unseat(Ped ped);

    std::map<Entity, Hash> models;
    std::map<Vehicle, int> passengerCounts;
    std::map<Vehicle, std::map<int, Ped>> seats;
    std::map<Ped, Vehicle> vehicleOfPed;
    std::set<Entity> peds;
    std::set<Entity> vehicles;
    Ped nextClone = firstClone;
    std::vector<std::string> timeline;
    std::size_t logLinesSeen = 0;
};

} // namespace command_testing
