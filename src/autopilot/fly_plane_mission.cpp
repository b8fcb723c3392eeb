#include "autopilot/fly_plane_mission.h"

#include "autopilot/autopilot_state.h"
#include "game/natives.h"

namespace {

constexpr Vehicle noTargetVehicle = 0;
constexpr Ped noTargetPed = 0;
constexpr int missionFlag = 4;

} // namespace

void flyPlaneMission(const Vector3& target, float angularDrag, float unk, float targetHeading,
                     float maxZ, float minZ) {
    natives::TASK_PLANE_MISSION(landingPilot, landingVehicle, noTargetVehicle, noTargetPed,
                                target.x, target.y, target.z, missionFlag, angularDrag, unk,
                                targetHeading, maxZ, minZ, natives::FALSE);
    natives::SET_PED_KEEP_TASK(landingPilot, natives::TRUE);
}
