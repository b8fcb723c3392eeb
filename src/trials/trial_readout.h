#pragma once
// While a trial records, the player's vehicle's height above the trial's
// runway, its speed and its sink are drawn on screen every frame: the game
// shows none of them.

namespace trials {

// Draws nothing and calls no native when no trial has started; so a recording
// without trials holds exactly what it always held.
void showTrialReadout();

} // namespace trials
