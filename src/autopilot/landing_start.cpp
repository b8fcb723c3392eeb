#include "autopilot/landing_start.h"

void startLanding(Ped, Vehicle) {}
