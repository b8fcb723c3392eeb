#pragma once

// Pushes the aircraft under control down when it is more than `heightTolerance`
// above `referenceHeight`, and with `stabilise` levels its wings.
void correctAltitude(float referenceHeight, float currentHeight, float heightTolerance,
                     bool stabilise);
