#pragma once

// Removes the aircraft under control from the world, whoever sits in it. The
// custody variables are left to the caller.
void releaseLandingVehicle();
