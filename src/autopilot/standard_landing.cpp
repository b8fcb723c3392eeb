#include "autopilot/standard_landing.h"

#include "autopilot/custody.h"
#include "game/natives.h"
#include "vehicles/drive_to_coord.h"

namespace autopilot {
namespace {

// The first leg flies at a fixed height, whatever the runway's own.
constexpr float approachLegHeight = 100.0f;
constexpr float approachLegSpeed = 100.0f;
constexpr int approachLegDrivingStyle = 0x1000000;

} // namespace

void startStandardLanding(Hash model) {
    const Vector3 approachPoint = custody.airstrip()->getApproachPoint();
    vehicles::driveToCoord(custody.pilot(), custody.vehicle(), approachPoint.x, approachPoint.y,
                           approachLegHeight, approachLegSpeed, model, approachLegDrivingStyle);
    natives::SET_PED_KEEP_TASK(custody.pilot(), natives::TRUE);
}

} // namespace autopilot
