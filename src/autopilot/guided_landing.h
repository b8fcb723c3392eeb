#pragma once
// The guided landing: the plugin flies the aircraft under custody itself,
// every frame, from documented natives: onto the runway's extended centre
// line, down a 3-degree glide path clear of the ground, a flare, the
// touch-down and a roll to a stop at the runway's far end. Chosen in
// Volmira.ini; custody holds the aircraft, its pilot, the airstrip and the
// flight's own state (guided_flight.h), as it holds the default landing's.

#include "game/types.h"

namespace autopilot {

// Takes over the aircraft the landing start has just taken into custody with
// a fresh guided flight: its pilot's tasks cleared, turbulence off, gear down.
// A plane not in the air is not flown: custody ends at once.
void startGuidedLanding(Hash model);

// One frame of the guided landing custody holds.
void flyGuidedLanding();

} // namespace autopilot
