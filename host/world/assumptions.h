#pragma once
// Every number the world has to guess, in one place. The game's public native
// references say what each native is asked to do; they are silent on how a
// pilot or driver gets there, how fast, and on what a few natives do with the
// values the plugin passes. Each guess below is named, so that when evidence
// from the game arrives it changes here and nowhere else. docs/natives.md
// lists the same numbers in its table of assumptions.

namespace world::assumed {

// --- Pilots of planes -------------------------------------------------------

// Highest a pilot flies, whatever flight height its task asks for. The public
// references put the game's default ceiling at about 2,700 m.
inline constexpr double pilotCeiling = 2700.0;
// A plane's top speed under a task is the model's cruise speed.
// A GOTO mission that is over (inside its reached distance) leaves the plane
// flying on straight and level; so does any mission the world does not fly.
// How a pilot changes speed and height, as shares of the model's cruise speed.
inline constexpr double planeAcceleration = 2.0; // m/s²
inline constexpr double planeDeceleration = 3.0; // m/s²
inline constexpr double planeClimbShare = 0.16;  // of cruise, m/s up
inline constexpr double planeDescentShare = 0.2; // of cruise, m/s down
// The slowest a pilot flies, whatever speed its task asks for or a push leaves
// it with: the game's planes stall, and the references do not say where.
inline constexpr double planeMinimumSpeedShare = 0.4; // of cruise
// Wanted vertical speed per metre of height error, and how many seconds the
// aircraft takes to follow the wanted vertical speed (pushes add to it).
inline constexpr double planeHeightGain = 0.4;
inline constexpr double planeVerticalResponse = 1.0;
// Steepest bank a pilot turns with, and the fastest turn it makes.
inline constexpr double planeMaxBankDegrees = 60.0;
inline constexpr double planeMaxTurnRate = 30.0; // degrees a second
// A pilot on a drive task keeps at least this far above the ground, and tucks
// the gear away (retractable gear only) when it is this high.
inline constexpr double planeDriveClearance = 50.0;
// A leg with a wanted heading joins the line through its target along that
// heading, aiming this far ahead on it.
inline constexpr double planeLineLookahead = 250.0;
// A plane given a park task in the air comes down onto the ground below it at
// this share of cruise, aiming this far under the ground so that it settles.
inline constexpr double planeSettleShare = 0.6;
inline constexpr double planeSettleBelow = 2.0;
// Taking off: a task whose height is this far above the ground under a plane
// standing on it makes the pilot take off, lifting off at this share of
// cruise after a run at the given acceleration, then climbing at this rate.
inline constexpr double takeOffHeight = 20.0;
inline constexpr double liftOffShare = 0.55;
inline constexpr double takeOffAcceleration = 4.0; // m/s²
inline constexpr double liftOffClimb = 2.0;        // m/s
// A plane that reaches the ground without gear down is wrecked on its belly.

// Sideways slip, after a push across the heading, dies away in this many
// seconds: the aircraft's pilot (or its tyres, on the ground) takes it out.
inline constexpr double slipDecay = 1.0;

// --- Landing gear -----------------------------------------------------------

// Seconds retractable gear takes to go fully down or up.
inline constexpr double gearTravelSeconds = 2.5;

// --- On the ground ----------------------------------------------------------

// Planes taxiing: top speed, acceleration, braking, turn radius at speed and
// the slowest turn rate (they pivot on the spot for a target behind).
inline constexpr double taxiSpeed = 10.0;       // m/s
inline constexpr double taxiAcceleration = 2.0; // m/s²
inline constexpr double taxiBraking = 3.0;      // m/s²
inline constexpr double taxiTurnRadius = 15.0;  // m
inline constexpr double taxiPivotRate = 12.0;   // degrees a second
inline constexpr double taxiArrival = 3.0;      // m: a taxi target counts as reached
// Cars: acceleration, braking, turn radius, pivot rate, and their reversing speed.
inline constexpr double carAcceleration = 4.0; // m/s²
inline constexpr double carBraking = 6.0;      // m/s²
inline constexpr double carTurnRadius = 6.0;   // m
inline constexpr double carPivotRate = 10.0;   // degrees a second
inline constexpr double carReverseSpeed = 3.0; // m/s
// The world has no roads: every driving style drives in a straight line.

// Parking: the closest a driver gets to a park point. A task whose radius is
// below it can never count as parked (the references say the vehicle then
// parks again and again): the driver pulls out this far and tries again.
inline constexpr double parkPrecision = 0.5; // m
inline constexpr double parkPullOut = 8.0;   // m
// Planes cannot reverse: a plane told to park backwards parks nose first.

// --- Helicopters ------------------------------------------------------------

// A pilot keeps at least this high above the ground under it while it moves,
// whatever heights its task asks for (the game's own terrain avoidance).
inline constexpr double heliClearance = 40.0;     // m
inline constexpr double heliLiftOffHeight = 10.0; // m above the ground before moving off
inline constexpr double heliAcceleration = 3.0;   // m/s², also braking
inline constexpr double heliTurnRate = 45.0;      // degrees a second
inline constexpr double heliClimbRate = 5.0;      // m/s
inline constexpr double heliDescentRate = 3.0;    // m/s, also setting down
inline constexpr double heliHeightGain = 0.5;     // wanted vertical speed per metre of error
inline constexpr double heliHoverArrival = 10.0;  // m: a drive target counts as reached

// --- Peds -------------------------------------------------------------------

// Peds and plain objects stand on their origin; their heights for the
// submerged level.
inline constexpr double pedHeight = 1.8;    // m
inline constexpr double objectHeight = 1.0; // m
// Their masses, for a push that is not scaled by mass.
inline constexpr double pedMass = 80.0;    // kg
inline constexpr double objectMass = 10.0; // kg
// Pushes: the world moves entities, it does not spin them, so torques and
// angular impulses change nothing. A rotation is pitch about the entity's x
// axis, roll about its y axis and yaw about z; every rotation order is read
// as the one the plugin uses (order 0: yaw, then roll, then pitch).
// A ped put out of a vehicle stands this far beyond half its width, to its left.
inline constexpr double stepOutDistance = 1.0; // m
// The world has no hated targets: a ped told to fight them finds none within
// any radius, its combat task ends at once and it is left with no task.
// A ped given the event-blocking task pauses for this long, then has no task.
inline constexpr double eventBlockingPause = 0.5; // s
// CLONE_PED's second slot is read as the network flag; in story mode it makes
// no difference to the clone.

// --- Water and ground -------------------------------------------------------

// A vehicle in the water loses speed at this rate and sinks at this speed.
inline constexpr double waterDrag = 5.0;    // m/s²
inline constexpr double sinkingSpeed = 1.0; // m/s
// The ground near the airfields is the path nodes' figures (airfield_heights.cpp),
// which give a water cell's surface but not its depth: its ground lies this far
// under the surface.
inline constexpr double seabedDepth = 5.0; // m
// The figures reach 8 km from each airfield's centre; from about this far from
// every airfield the ground gives way to a plain at sea level.
inline constexpr double plainDistance = 9000.0; // m
// Where two airfields' figures (or one's and the plain) meet, each counts by
// e^(-d/scale), d how much farther it is than the closest: the ground passes
// from one to the other over a few times this distance.
inline constexpr double groundBlendScale = 250.0; // m
// Each runway's surface: flat at the runway's height, this wide either side of
// its axis and this much longer than the runway at each end; from its edge the
// ground passes smoothly to the ground around it over the blend distance.
inline constexpr double runwayHalfWidth = 40.0; // m
inline constexpr double runwayOverrun = 120.0;  // m
inline constexpr double runwayBlend = 400.0;    // m

// --- Contact with the ground ------------------------------------------------

// A plane's first contact with the ground after flying. Off a runway's surface,
// on water or with the gear not down it is wrecked; on the surface, it is a hard
// landing above the structural design sink of 14 CFR 25.473 (10 ft/s) and a
// wreck above the sink at which gear built for that reaches its ultimate load:
// 1.5 times the limit load (the factor of safety of 14 CFR 25.303), the gear's
// force growing with the square of the sink, so 3.05 * sqrt(1.5). A bank beyond
// the 12° of ONERA's automatic-landing benchmark (ruidaidev/CALC) puts a wing
// tip or propeller on the ground: wrecked too. A wrecked plane stops where it is
// and never moves under a task again.
inline constexpr double hardSink = 3.05;  // m/s
inline constexpr double wreckSink = 3.74; // m/s
inline constexpr double wreckBank = 12.0; // degrees
// After its first contact a plane is at rest once slower than this (ArduPilot's
// autotest takes a landed plane's ground speed to under 0.5 m/s), and has left
// that rest once this far from where it came to rest.
inline constexpr double restSpeed = 0.5; // m/s
inline constexpr double restDrift = 1.0; // m

} // namespace world::assumed
