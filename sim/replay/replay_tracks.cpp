#include "sim/replay/replay_tracks.h"

#include "game/natives.h"
#include "host/world/runways.h"
#include "host/world/touchdown.h"
#include "sim/outputs/flight_picture.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

// The built-in model standing in for each class: only its class and origin
// height matter here.
const char* standInModel(world::VehicleClass vehicleClass) {
    switch (vehicleClass) {
    case world::VehicleClass::Plane:
        return "trainer";
    case world::VehicleClass::Helicopter:
        return "helicopter";
    case world::VehicleClass::Car:
        break;
    }
    return "sedan";
}

// Where the point a vehicle task sends a vehicle to starts among its
// arguments; 0 for any other call.
int targetAt(const host::NativeCall& call) {
    if (call.hash == natives::TASK_PLANE_MISSION.hash) {
        return 4;
    }
    if (call.hash == natives::TASK_VEHICLE_DRIVE_TO_COORD.hash ||
        call.hash == natives::TASK_VEHICLE_PARK.hash) {
        return 2;
    }
    return 0;
}

} // namespace

void ReplayTracks::see(const host::NativeCall& call) {
    const std::uint32_t first = call.handleArg(0);
    if (call.hash == natives::PLAYER_PED_ID.hash) {
        playerPed = static_cast<std::uint32_t>(call.result[0]);
    } else if (call.hash == natives::GET_ENTITY_MODEL.hash) {
        modelOf[first] = static_cast<std::uint32_t>(call.result[0]);
    } else if (call.hash == natives::IS_THIS_MODEL_A_PLANE.hash && call.intResult() == 1) {
        classOf[first] = world::VehicleClass::Plane;
    } else if (call.hash == natives::IS_THIS_MODEL_A_HELI.hash && call.intResult() == 1) {
        classOf.try_emplace(first, world::VehicleClass::Helicopter);
    } else if (const int target = targetAt(call)) {
        // The runway the plugin led the plane along is the one its landing
        // is judged on, as in a run.
        if (world::Entity* shadow = shadowOf(call.handleArg(1))) {
            shadow->flight.tasked = true;
            const auto at = static_cast<std::size_t>(target);
            const world::Vec3 point{call.floatArg(at), call.floatArg(at + 1),
                                    call.floatArg(at + 2)};
            if (const int runway = world::runwayAlong(point)) {
                shadow->flight.runwayAimedAt = runway;
            }
        }
    } else if (call.hash == natives::GET_ENTITY_COORDS.hash) {
        if (world::Entity* shadow = shadowOf(first)) {
            const Vector3 read = call.vectorResult();
            const world::Vec3 at{read.x, read.y, read.z};
            if (!lastRead.contains(shadow->handle)) {
                shadow->position = at; // where its track begins, not a jump from the origin
            }
            lastRead[shadow->handle] = {at, shadows.frame()};
        }
    }
}

// The player's ped, or a vehicle whose model the plugin asked about; nothing else.
world::Entity* ReplayTracks::shadowOf(std::uint32_t gameHandle) {
    if (gameHandle == 0) {
        return nullptr;
    }
    if (gameHandle == playerPed) {
        return shadows.find(shadows.playerPed());
    }
    if (auto known = shadowHandles.find(gameHandle); known != shadowHandles.end()) {
        return shadows.find(known->second);
    }
    const auto model = modelOf.find(gameHandle);
    if (model == modelOf.end() || model->second == 0) {
        return nullptr;
    }
    const auto vehicleClass = classOf.find(model->second);
    const world::VehicleClass kind =
        vehicleClass != classOf.end() ? vehicleClass->second : world::VehicleClass::Car;
    const world::Handle shadow =
        shadows.spawnVehicle(*shadows.models().byName(standInModel(kind)), {}, 0.0, 0.0,
                             "vehicle-" + std::to_string(gameHandle));
    shadowHandles[gameHandle] = shadow;
    return shadows.find(shadow);
}

// Heading and speed from the read before; on the ground when its wheels are
// within a metre of the ground's height there.
void ReplayTracks::place(world::Entity& shadow, const Read& from, const Read& to) {
    const double seconds = static_cast<double>(std::max<std::uint64_t>(to.frame - from.frame, 1)) *
                           shadows.frameSeconds();
    const double dx = to.at.x - from.at.x;
    const double dy = to.at.y - from.at.y;
    if (std::hypot(dx, dy) > 0.01) {
        shadow.heading = world::headingFromVector(dx, dy);
    }
    shadow.speed = to.frame > from.frame ? std::hypot(dx, dy) / seconds : 0.0;
    shadow.verticalSpeed = to.frame > from.frame ? (to.at.z - from.at.z) / seconds : 0.0;
    shadow.position = to.at;
    const bool wasAirborne = shadow.airborne;
    shadow.airborne = shadow.isVehicle() &&
                      shadow.bottom() > shadows.terrain().groundHeight(to.at.x, to.at.y) + 1.0;
    // The first contact judged as the world judges a plane's, at the read
    // that found it down, so that the picture marks it as a run's does.
    if (wasAirborne && !shadow.airborne && shadow.flight.flown &&
        shadow.vehicleModel->vehicleClass == world::VehicleClass::Plane) {
        double level = 0.0;
        const bool onWater =
            shadows.terrain().waterLevel(to.at.x, to.at.y, level) && shadow.bottom() <= level;
        world::applyContact(
            shadow, world::judgeContact(shadow, onWater, shadows.terrain(), shadows.assumed()));
    }
}

// The shadows' own motion is only for the clock: every entity is put back
// where it was last read, at rest between reads.
void ReplayTracks::endFrame() {
    shadows.step();
    for (const auto& [handle, read] : lastRead) {
        world::Entity* shadow = shadows.find(handle);
        if (shadow == nullptr) {
            continue;
        }
        const auto before = shown.find(handle);
        const Read from = before != shown.end() ? before->second : read;
        place(*shadow, from.frame == read.frame ? read : from, read);
        shown[handle] = read;
    }
    track.record(shadows);
}

void ReplayTracks::write(const std::filesystem::path& out, const std::string& title) const {
    writeTrackCsv(out / "track.csv", track, shadows);
    writeFlightPicture(out / "flight.svg", shadows, track, title);
}

} // namespace sim
