/*
 * Hands the pilot a plane mission toward a point with no target vehicle or ped, then tells the
 * game to keep that task.
 */
#include "autopilot/fly_plane_mission.h"

#include "game/natives.h"

namespace autopilot {
namespace {

constexpr Vehicle noTargetVehicle = 0;
constexpr Ped noTargetPed = 0;
constexpr int missionFlag = 4;

} // namespace

void flyPlaneMission(Ped pilot, Vehicle aircraft, const Vector3& target, float angularDrag,
                     float unk, float targetHeading, float maxZ, float minZ) {
    natives::TASK_PLANE_MISSION(pilot, aircraft, noTargetVehicle, noTargetPed, target.x, target.y,
                                target.z, missionFlag, angularDrag, unk, targetHeading, maxZ, minZ,
                                natives::FALSE);
    // Issued after the mission, so the keep flag applies to the task just given.
    natives::SET_PED_KEEP_TASK(pilot, natives::TRUE);
}

} // namespace autopilot
