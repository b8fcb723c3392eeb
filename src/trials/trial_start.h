#pragma once
// The recorder build's trial mode: with "trial=N" in Volmira.ini, the key
// pressed on foot puts the player in trial N's vehicle at its start and begins
// the trial's own recording, trial-N.vrec, so that trials follow one another
// without a restart.

#include "game/types.h"

namespace trials {

// Reads Volmira.ini's trial line afresh (so it can change between trials).
// With a known trial and the player not aiming, starts it and answers true;
// otherwise answers false and the press is the takeover it always was.
bool startConfiguredTrial(Ped playerPed);

} // namespace trials
