#pragma once
// The guided landing: the plugin flies the aircraft under custody itself,
// every frame, from documented natives: onto the runway's extended centre
// line, down a 3-degree glide path clear of the ground, a flare, the
// touch-down and a roll to a stop at the runway's far end. Chosen in
// Volmira.ini; custody (the aircraft and pilot held, the airstrip) is the
// autopilot's, as for the default landing.

#include "game/types.h"

namespace autopilot {

// Takes over the aircraft the landing start has just taken into custody: its
// pilot's tasks cleared, turbulence off, gear down. A plane not in the air is
// not flown: custody ends at once.
void startGuidedLanding(Hash model);

// True while a guided landing holds the aircraft under custody.
bool guidedLandingUnderWay();

// One frame of the landing under way.
void flyGuidedLanding();

} // namespace autopilot
