/*
 * Turns a stream of native calls and clock ticks into one flight's reads. see takes each call in
 * order and keeps only what the flight needs: the player ped, the subject vehicle, an aimed
 * vehicle and their models, coordinates, control reads, waypoints, created vehicles' headings and
 * vehicle task starts. Order matters, because a call about the player matches only once
 * PLAYER_PED_ID has been seen. The first subject vehicle and the first models read also stay fixed
 * from then on. finish chooses the subject's track, filling gaps with the seated player's reads,
 * and joins control reads into press runs. readFlight drives the reader from a recording.
 */
#include "sim/flight/flight_reads.h"

#include "game/native_catalogue.h"
#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/definition.h"
#include "sim/recording/recorded_calls.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace sim {
namespace {

bool isVehicleTask(std::uint64_t hash) {
    // A task is recognised by the prefix of its native's name alone.
    const std::string_view name = game::nativeName(hash);
    return name.starts_with("TASK_VEHICLE") || name.starts_with("TASK_PLANE") ||
           name.starts_with("TASK_HELI");
}

world::Vec3 toVec3(const Vector3& read) { return {read.x, read.y, read.z}; }

} // namespace

void FlightReader::see(const host::NativeCall& call) {
    // frames ends as the highest frame on which any call was seen.
    reads.frames = std::max(reads.frames, call.frame);
    const std::uint32_t first = call.handleArg(0);
    if (call.hash == natives::PLAYER_PED_ID.hash) {
        reads.playerPed = static_cast<std::uint32_t>(call.result[0]);
    } else if (call.hash == natives::GET_VEHICLE_PED_IS_IN.hash && first == reads.playerPed) {
        const auto vehicle = static_cast<std::uint32_t>(call.result[0]);
        playerVehicle[call.frame] = vehicle;
        // Every frame's seat is kept in playerVehicle, but only the first vehicle the player was
        // seen in becomes the subject.
        if (reads.vehicle == 0) {
            reads.vehicle = vehicle;
        }
    } else if (call.hash == natives::IS_ENTITY_A_VEHICLE.hash && call.intResult() != 0 &&
               first != reads.vehicle && reads.aimedVehicle == 0) {
        // The aimed vehicle is the first entity confirmed to be a vehicle other than the subject.
        // It is kept from then on.
        reads.aimedVehicle = first;
    } else if (call.hash == natives::GET_ENTITY_MODEL.hash && first != 0) {
        const auto model = static_cast<std::uint32_t>(call.result[0]);
        if (first == reads.vehicle && reads.model == 0) {
            reads.model = model;
        } else if (first == reads.aimedVehicle && reads.aimedModel == 0) {
            reads.aimedModel = model;
        }
    } else if (call.hash == natives::GET_ENTITY_COORDS.hash) {
        // try_emplace keeps only the first read of each entity on each frame.
        coordsOf[first].try_emplace(call.frame, toVec3(call.vectorResult()));
    } else if (call.hash == natives::IS_CONTROL_JUST_PRESSED.hash ||
               call.hash == natives::IS_CONTROL_PRESSED.hash) {
        std::vector<ControlRead>& seen = controlReads[call.intArg(1)];
        const bool down = call.intResult() != 0;
        if (!seen.empty() && seen.back().frame == call.frame) {
            // Several reads of one control on one frame merge into a single read that is down if
            // any of them was.
            seen.back().down = seen.back().down || down;
        } else {
            seen.push_back({call.frame, down});
        }
    } else if (call.hash == natives::IS_WAYPOINT_ACTIVE.hash) {
        const bool active = call.intResult() != 0;
        if (waypointActive && !active) {
            // Switching the waypoint off is recorded as an entry with no position.
            reads.waypoints.push_back({call.frame, std::nullopt});
            waypointAt.reset();
        }
        waypointActive = active;
    } else if (call.hash == natives::GET_BLIP_COORDS.hash && waypointActive) {
        const world::Vec3 at = toVec3(call.vectorResult());
        // While the waypoint is active, a blip position is recorded only when it differs from the
        // last one recorded.
        if (!waypointAt || waypointAt->x != at.x || waypointAt->y != at.y ||
            waypointAt->z != at.z) {
            reads.waypoints.push_back({call.frame, at});
            waypointAt = at;
        }
    } else if (call.hash == natives::CREATE_VEHICLE.hash) {
        // The heading is taken from the fifth argument and stored under the handle the call
        // returned.
        madeHeadings[static_cast<std::uint32_t>(call.result[0])] = call.floatArg(4);
    } else if (isVehicleTask(call.hash)) {
        reads.phases.push_back({call.frame, std::string(game::nativeName(call.hash))});
    }
}

void FlightReader::tick(std::uint64_t frame, std::uint64_t milliseconds) {
    if (!ticked) {
        reads.firstTick = milliseconds;
        firstTickFrame = frame;
        ticked = true;
    }
    // Counts the frames since the first tick. For example, a first tick at frame 10 and the latest
    // at frame 610 gives 600.
    reads.tickFrames = frame - firstTickFrame;
    reads.lastTick = milliseconds;
}

FlightReads FlightReader::finish() const {
    FlightReads result = reads;
    if (result.vehicle != 0) {
        if (const auto made = madeHeadings.find(result.vehicle); made != madeHeadings.end()) {
            result.madeHeading = made->second;
        }
        const auto vehicleReads = coordsOf.find(result.vehicle);
        if (vehicleReads != coordsOf.end()) {
            result.positions = vehicleReads->second;
        }
        // A seated player stands where the vehicle is: a read of the player
        // fills a frame on which the vehicle itself was not read.
        if (const auto playerReads = coordsOf.find(result.playerPed);
            playerReads != coordsOf.end()) {
            for (const auto& [frame, at] : playerReads->second) {
                // This finds the last seat read at or before the frame. A player's read fills a
                // frame only when the player was then in the subject, and try_emplace lets the
                // vehicle's own read stand.
                const auto seated = playerVehicle.upper_bound(frame);
                if (seated != playerVehicle.begin() &&
                    std::prev(seated)->second == result.vehicle) {
                    result.positions.try_emplace(frame, at);
                }
            }
        }
    } else if (const auto playerReads = coordsOf.find(result.playerPed);
               playerReads != coordsOf.end()) {
        // Without a subject vehicle, the track is the player's own.
        result.positions = playerReads->second;
    }
    for (const auto& [control, seen] : controlReads) {
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (!seen[i].down) {
                continue;
            }
            // Consecutive down reads of a control form one run from the first frame to the last,
            // and a read that is not down ends the run.
            PressRun run{control, seen[i].frame, seen[i].frame};
            while (i + 1 < seen.size() && seen[i + 1].down) {
                run.last = seen[++i].frame;
            }
            result.presses.push_back(run);
        }
    }
    return result;
}

int recordedFramesPerSecond(const FlightReads& reads) {
    if (reads.tickFrames == 0 || reads.lastTick <= reads.firstTick) {
        // With no frames between ticks or no clock advance, the rate falls back to the world's
        // default.
        return world::frameRate.defaultValue;
    }
    const double rate = 1000.0 * static_cast<double>(reads.tickFrames) /
                        static_cast<double>(reads.lastTick - reads.firstTick);
    // The measured rate is rounded and then clamped to the world's allowed range. For example,
    // 59.6 becomes 60.
    return std::clamp(static_cast<int>(std::lround(rate)), world::frameRate.lowest,
                      world::frameRate.highest);
}

FlightReads readFlight(const Recording& recording) {
    FlightReader reader;
    readStream(recording, {[&](const host::NativeCall& call) { reader.see(call); },
                           [&](std::uint64_t frame, std::uint64_t milliseconds) {
                               reader.tick(frame, milliseconds);
                           }});
    return reader.finish();
}

} // namespace sim
