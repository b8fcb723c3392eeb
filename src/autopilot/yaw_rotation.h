#pragma once

// Turns the aircraft under control by `headingDifference` degrees (the short
// way round) in timed steps, when that is more than `headingTolerance`. Yields
// to the game for 10 ms per step.
void rotateYawStepwise(float headingDifference, float headingTolerance);
