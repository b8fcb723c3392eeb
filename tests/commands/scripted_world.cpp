/*
 * Implements the scripted world behind CommandTest. SetUp installs a fallback native handler that
 * does three things in order: it pulls new plugin log lines into the timeline, answers the call
 * from the fixture's maps and sets, and then records the call. Seating is kept in two views, seats
 * by vehicle and vehicle by ped. seatPed and unseat change both views together. pressKey and
 * events build on the recorded calls and on the timeline, whose entries are filtered by their
 * leading word.
 */
#include "tests/commands/scripted_world.h"

#include "game/native_catalogue.h"
#include "game/natives.h"

#include <algorithm>
#include <cstdio>

namespace command_testing {
namespace {

// Gives the name a native is noted under in the timeline. A hash the catalogue has no usable name
// for (empty or "-") is written as 0x followed by sixteen upper-case hex digits; 2 + 16 + the
// terminator fits in 24 chars.
std::string nameOf(std::uint64_t hash) {
    const std::string_view name = game::nativeName(hash);
    if (!name.empty() && name != "-") {
        return std::string(name);
    }
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(hash));
    return text;
}

// An entry's kind is its text up to the first space. With no space, find gives npos and substr
// keeps the whole entry, so "log: x" has kind "log:", "drive 500 300 ..." has kind "drive", and
// SET_PED_KEEP_TASK is its own kind.
std::string kindOf(const std::string& entry) { return entry.substr(0, entry.find(' ')); }

// Looks the key up without inserting it, unlike operator[], so const members can use it. An
// unknown key reads as the value-initialised mapped type, which is 0 for the handle and int maps.
template <typename Map> auto valueOr(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace

// The player ped is registered before the handler goes in, so IS_ENTITY_A_PED answers 1 for it
// from the first frame. Log lines are collected before the call is noted, so a line logged ahead
// of this call also comes ahead of it in the timeline.
void CommandTest::SetUp() {
    PluginTest::SetUp();
    addPed(playerPed);
    host::setFallbackHandler([this](host::NativeCall& call) {
        collectLogLines();
        answer(call);
        note(call);
    });
}

// Does not add the vehicle to existing, so DOES_ENTITY_EXIST answers 0 for it until a test inserts
// it there.
void CommandTest::addVehicle(Vehicle vehicle, Hash model, int passengerCount) {
    vehicles.insert(vehicle);
    models[vehicle] = model;
    passengerCounts[vehicle] = passengerCount;
}

void CommandTest::addPed(Ped ped) { peds.insert(ped); }

// Unseating first keeps the ped from being listed in two seats at once. Seat -1 is the driver's or
// pilot's seat, as the tests use it.
void CommandTest::seatPed(Ped ped, Vehicle vehicle, int seat) {
    unseat(ped);
    addPed(ped);
    seats[vehicle][seat] = ped;
    vehicleOfPed[ped] = vehicle;
}

// Searches every vehicle's seats, not only the one vehicleOfPed names.
void CommandTest::unseat(Ped ped) {
    for (auto& [vehicle, seated] : seats) {
        std::erase_if(seated, [ped](const auto& entry) { return entry.second == ped; });
    }
    vehicleOfPed.erase(ped);
}

// An empty seat and an unknown vehicle both read as ped 0.
Ped CommandTest::pedInSeat(Vehicle vehicle, int seat) const {
    const auto found = seats.find(vehicle);
    return found == seats.end() ? 0 : valueOr(found->second, seat);
}

std::map<int, Ped> CommandTest::seatsOf(Vehicle vehicle) const { return valueOr(seats, vehicle); }

// The first frame's events are dropped, so a test's timeline starts with its own actions.
void CommandTest::startPlugin() {
    loadPlugin();
    host::runFrames(1);
    forgetEvents();
}

// Holds keyPressed at 1 for at most ten frames and stops after the first frame with a new
// IS_CONTROL_JUST_PRESSED call. If no poll comes in ten frames, the key is released anyway.
// keyJustPressed is left as the test set it.
void CommandTest::pressKey() {
    const std::size_t pollsBefore = callsTo(natives::IS_CONTROL_JUST_PRESSED.hash).size();
    keyPressed = 1;
    for (int frame = 0; frame < 10; ++frame) {
        host::runFrames(1);
        if (callsTo(natives::IS_CONTROL_JUST_PRESSED.hash).size() > pollsBefore) {
            break;
        }
    }
    keyPressed = 0;
}

// Log lines are pulled in first so lines written since the last native call are not missed. A kind
// must equal an entry's whole leading word, not just start it.
std::vector<std::string> CommandTest::events(std::initializer_list<std::string> kinds) {
    collectLogLines();
    std::vector<std::string> chosen;
    for (const std::string& entry : timeline) {
        if (std::find(kinds.begin(), kinds.end(), kindOf(entry)) != kinds.end()) {
            chosen.push_back(entry);
        }
    }
    return chosen;
}

// Collecting first marks older log lines as seen, so clearing drops them rather than letting them
// turn up in the next events call.
void CommandTest::forgetEvents() {
    collectLogLines();
    timeline.clear();
}

// logLinesSeen counts the plugin lines already copied, so each call appends only the new ones,
// each prefixed "log: ".
void CommandTest::collectLogLines() {
    const std::vector<std::string> lines = logLines();
    for (; logLinesSeen < lines.size(); ++logLinesSeen) {
        timeline.push_back("log: " + lines[logLinesSeen]);
    }
}

// Natives with no branch here get no return value set. The first argument is read as a handle for
// every native, even where it holds something else.
void CommandTest::answer(host::NativeCall& call) {
    const std::uint64_t hash = call.hash;
    const Entity first = call.handleArg(0);
    if (hash == natives::PLAYER_PED_ID.hash) {
        call.returnHandle(playerPed);
    } else if (hash == natives::PLAYER_ID.hash) {
        call.returnHandle(playerId);
    } else if (hash == natives::GET_VEHICLE_PED_IS_IN.hash) {
        call.returnHandle(valueOr(vehicleOfPed, first));
    } else if (hash == natives::GET_ENTITY_MODEL.hash) {
        call.returnHandle(valueOr(models, first));
    } else if (hash == natives::IS_THIS_MODEL_A_PLANE.hash) {
        call.returnInt(valueOr(planeAnswers, first));
    } else if (hash == natives::IS_THIS_MODEL_A_HELI.hash) {
        call.returnInt(valueOr(heliAnswers, first));
    } else if (hash == natives::IS_CONTROL_JUST_PRESSED.hash) {
        call.returnInt(keyJustPressed);
    } else if (hash == natives::IS_CONTROL_PRESSED.hash) {
        call.returnInt(keyPressed);
    } else if (hash == natives::GET_ENTITY_COORDS.hash) {
        call.returnVector(valueOr(positions, first));
    } else if (hash == natives::GET_ENTITY_HEADING.hash) {
        call.returnFloat(valueOr(headings, first));
    } else if (hash == natives::GET_HEADING_FROM_VECTOR_2D.hash) {
        call.returnFloat(headingFromVector);
    } else if (hash == natives::VDIST2.hash) {
        call.returnFloat(squaredDistance);
    } else if (hash == natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash) {
        call.returnInt(valueOr(passengerCounts, first));
    } else if (hash == natives::GET_PED_IN_VEHICLE_SEAT.hash) {
        call.returnHandle(pedInSeat(first, call.intArg(1)));
    } else if (hash == natives::CLONE_PED.hash && !clonesRefused) {
        addPed(nextClone);
        call.returnHandle(nextClone++);
    } else if (hash == natives::SET_ENTITY_COORDS.hash) {
        // Moving a seated ped takes it out of its seat.
        unseat(first);
        positions[first] = Vector3(call.floatArg(1), call.floatArg(2), call.floatArg(3));
    } else if (hash == natives::SET_PED_INTO_VEHICLE.hash) {
        seatPed(first, call.handleArg(1), call.intArg(2));
    } else if (hash == natives::IS_WAYPOINT_ACTIVE.hash) {
        call.returnInt(waypointActive);
    } else if (hash == natives::GET_FIRST_BLIP_INFO_ID.hash) {
        // Only a query whose argument is 8, made while a waypoint is active, gets waypointBlip;
        // every other query gets 0.
        call.returnHandle(waypointActive != 0 && call.intArg(0) == 8 ? waypointBlip : 0);
    } else if (hash == natives::GET_BLIP_COORDS.hash) {
        call.returnVector(first == waypointBlip ? waypoint : Vector3());
    } else if (hash == natives::IS_PLAYER_FREE_AIMING.hash) {
        call.returnInt(first == playerId ? freeAiming : 0);
    } else if (hash == natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash) {
        // Like the game, writes nothing when the player aims at nothing.
        if (freeAiming != 0 && first == playerId && aimedAt != 0) {
            *call.pointerArg<Entity>(1) = aimedAt;
            call.returnInt(1);
        }
    } else if (hash == natives::IS_ENTITY_A_PED.hash) {
        call.returnInt(peds.contains(first) ? 1 : 0);
    } else if (hash == natives::IS_ENTITY_A_VEHICLE.hash) {
        call.returnInt(vehicles.contains(first) ? 1 : 0);
    } else if (hash == natives::DOES_ENTITY_EXIST.hash) {
        call.returnInt(existing.contains(first) ? 1 : 0);
    }
}

// Text components become "help:" and "feed:" entries holding the string the plugin passed. A drive
// task becomes "drive <ped> <vehicle> style <hex>" using its first, second and ninth arguments,
// e.g. "drive 500 300 style 0x20040234". Every other native is noted by its name.
void CommandTest::note(const host::NativeCall& call) {
    if (call.hash == natives::ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME.hash) {
        timeline.push_back(std::string("help: ") + call.pointerArg<const char>(0));
    } else if (call.hash == natives::ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY.hash) {
        timeline.push_back(std::string("feed: ") + call.pointerArg<const char>(0));
    } else if (call.hash == natives::TASK_VEHICLE_DRIVE_TO_COORD.hash) {
        char text[64];
        std::snprintf(text, sizeof text, "drive %u %u style 0x%X", call.handleArg(0),
                      call.handleArg(1), call.handleArg(8));
        timeline.push_back(text);
    } else {
        timeline.push_back(nameOf(call.hash));
    }
}

} // namespace command_testing
