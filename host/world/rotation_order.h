#pragma once
// The game's six rotation orders (the native references: 0 ZYX, 1 YZX, 2 ZXY,
// 3 XZY, 4 YXZ, 5 XYZ; pitch about x, roll about y, yaw about z). The world
// keeps an entity's attitude in order 0; a rotation set or read in another
// order is turned into or out of it, unless the rotationOrders reading takes
// every order as 0.

#include "host/world/assumptions.h"

namespace world {

struct Rotation {
    double pitch = 0.0; // degrees
    double roll = 0.0;
    double yaw = 0.0;
};

// The same attitude in order 0, from one given in `order`.
Rotation toOrderZero(const Rotation& given, int order, const Assumptions& assumed);
// The same attitude in `order`, from one kept in order 0.
Rotation fromOrderZero(const Rotation& kept, int order, const Assumptions& assumed);

} // namespace world
