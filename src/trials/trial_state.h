#pragma once
// What the trial mode keeps between frames: the trial under way, if any, and
// the vehicle and pilot it made for it.

#include "game/types.h"
#include "trials/trial_table.h"

namespace trials {

struct TrialState {
    const TrialStart* trial = nullptr;
    Vehicle vehicle = 0;
    Ped pilot = 0;
};

extern TrialState trialState;

} // namespace trials
