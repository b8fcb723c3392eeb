#include "vehicles/drive_to_coord.h"

#include "game/natives.h"

namespace vehicles {
namespace {

// The game reads this slot as an int and ignores it (docs/natives.md, TASK_VEHICLE_DRIVE_TO_COORD).
constexpr float driveTaskSeventhArgument = 20.0f;
constexpr float stopRange = 0.1f;
constexpr float driveTaskLastArgument = 1.0f;

} // namespace

void driveToCoord(Ped ped, Vehicle vehicle, float x, float y, float z, float speed, Hash model,
                  int drivingStyle) {
    natives::TASK_VEHICLE_DRIVE_TO_COORD(ped, vehicle, x, y, z, speed, driveTaskSeventhArgument,
                                         model, drivingStyle, stopRange, driveTaskLastArgument);
}

} // namespace vehicles
