#pragma once

// Lowers the gear of the aircraft under control, if it has one it can lower,
// and waits for it for at most 40 polls, 5 ms apart.
void lowerLandingGear();
