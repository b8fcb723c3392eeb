#pragma once
// Every number the world has to guess, in one place. The game's public native
// references say what each native is asked to do; they are silent on how a
// pilot or driver gets there, how fast, and on what a few natives do with the
// values the plugin passes. Each guess below is named, so that when evidence
// from the game arrives it changes here and nowhere else. docs/natives.md
// lists the same numbers in its table of assumptions.
//
// Two guesses about the game's planes (fleet.def) have no number: each flies by
// the same shares of its own top speed as the world's own models do (the dumps
// give no stall speed, climb or turn), and its gear retracts where the dump
// lists gear_ bones for it (the microlight and the dodo have such bones but no
// gear doors: theirs may well be fixed in the game).
//
// Each row is X(name, default, lowest accepted, highest accepted, study, fit).
// Any number can be set for one run (volmira-sim's --assume and --assumptions)
// within its accepted range, which keeps the world's arithmetic sound (no
// division by zero, no negative rates), not within what is plausible for the
// game. What is plausible is in the last two columns:
// - study: studied(low, high) for a guess that bears on landings, the range
//   the sensitivity study runs each end of (docs/sim.md gives why each), or
//   notStudied;
// - fit: fitted(low, high), the range volmira-sim calibrate searches for the
//   value a recording shows, wide enough for any value a recording could
//   plausibly show and no wider, or notFitted. Searched by ratio, so above 0.
//   Where the two differ, the fit keeps its wider range: its screening tries a
//   quarter of the range either side of the default, and from the study's
//   planeVerticalResponse it misses the value planted.vrec (tests/recordings)
//   was made with, where the park reading starts to matter.

#include <array>
#include <span>
#include <string_view>

// clang-format off
#define VOLMIRA_WORLD_NUMBERS(X)                                                                  \
    /* --- Pilots of planes ------------------------------------------------- */                 \
    /* Highest a pilot flies, whatever flight height its task asks for. The public               \
       references put the game's default ceiling at about 2,700 m. */                            \
    X(pilotCeiling, 2700.0, 0.0, 100000.0, notStudied, notFitted)                                \
    /* How many seconds the aircraft takes to follow the wanted vertical speed                   \
       (pushes add to it), a fit trying from a near-instant response to a                        \
       sluggish airliner's, and the wanted vertical speed per metre of height                    \
       error. */                                                                                 \
    X(planeVerticalResponse, 1.0, 0.01, 60.0, studied(0.25, 4.0), fitted(0.1, 4.0))              \
    X(planeHeightGain, 0.4, 0.0, 10.0, studied(0.2, 0.8), fitted(0.05, 1.5))                     \
    /* A plane's top speed under a task is the model's cruise speed.                             \
       A GOTO mission that is over (inside its reached distance) leaves the plane                \
       flying on straight and level; so does any mission the world does not fly.                 \
       How a pilot changes speed (a fit trying from an airliner's to a light                     \
       aircraft's) and height, as shares of the model's cruise speed (from a                     \
       shallow 3 degrees to about 25 degrees of flight path). */                                 \
    X(planeAcceleration, 2.0, 0.01, 100.0, notStudied, fitted(0.5, 6.0))    /* m/s² */           \
    X(planeDeceleration, 3.0, 0.01, 100.0, notStudied, fitted(0.5, 8.0))    /* m/s² */           \
    X(planeClimbShare, 0.16, 0.0, 1.0, studied(0.1, 0.25), fitted(0.04, 0.4)) /* of cruise, up */ \
    X(planeDescentShare, 0.2, 0.0, 1.0, studied(0.1, 0.3), fitted(0.04, 0.45))                   \
    /* The slowest a pilot flies, whatever speed its task asks for or a push leaves              \
       it with: the game's planes stall, and the references do not say where. */                 \
    X(planeMinimumSpeedShare, 0.4, 0.0, 1.0, studied(0.3, 0.5), notFitted)  /* of cruise */      \
    /* Steepest bank a pilot turns with, and the fastest turn it makes. */                       \
    X(planeMaxBankDegrees, 60.0, 1.0, 89.0, notStudied, notFitted)                               \
    X(planeMaxTurnRate, 30.0, 0.1, 360.0, studied(15.0, 45.0), notFitted) /* degrees a second */ \
    /* A pilot on a drive task keeps at least this far above the ground, and tucks               \
       the gear away (retractable gear only) when it is this high. */                            \
    X(planeDriveClearance, 50.0, 0.0, 10000.0, notStudied, notFitted)                            \
    /* A leg with a wanted heading joins the line through its target along that                  \
       heading, aiming this far ahead on it. */                                                  \
    X(planeLineLookahead, 250.0, 0.0, 10000.0, studied(100.0, 500.0), notFitted)                 \
    /* A plane given a park task in the air comes down onto the ground below it at               \
       this share of cruise, aiming this far under the ground so that it settles                 \
       (when parkInAir reads "settle"). */                                                       \
    X(planeSettleShare, 0.6, 0.0, 1.0, studied(0.4, 0.8), notFitted)                             \
    X(planeSettleBelow, 2.0, 0.0, 100.0, studied(0.5, 5.0), notFitted)                           \
    /* An attitude set from outside (SET_ENTITY_ROTATION) on an aircraft in the                  \
       air takes effect; its pilot brings pitch and roll back to its own over                    \
       this many seconds (what is left of the difference dies away at this rate,                 \
       as the vertical speed follows its wanted value). */                                       \
    X(attitudeRecovery, 1.0, 0.01, 60.0, studied(0.25, 3.0), notFitted)                          \
    /* Taking off: a task whose height is this far above the ground under a plane                \
       standing on it makes the pilot take off, lifting off at this share of                     \
       cruise after a run at the given acceleration, then climbing at this rate. */              \
    X(takeOffHeight, 20.0, 0.0, 10000.0, notStudied, notFitted)                                  \
    X(liftOffShare, 0.55, 0.01, 1.0, notStudied, notFitted)                                      \
    X(takeOffAcceleration, 4.0, 0.01, 100.0, notStudied, notFitted)         /* m/s² */           \
    X(liftOffClimb, 2.0, 0.0, 100.0, notStudied, notFitted)                 /* m/s */            \
    /* Sideways slip, after a push across the heading, dies away in this many                    \
       seconds: the aircraft's pilot (or its tyres, on the ground) takes it out. */              \
    X(slipDecay, 1.0, 0.01, 60.0, notStudied, notFitted)                                         \
    /* --- Landing gear ----------------------------------------------------- */                 \
    /* Seconds retractable gear takes to go fully down or up. */                                 \
    X(gearTravelSeconds, 2.5, 0.01, 60.0, notStudied, notFitted)                                 \
    /* --- On the ground ---------------------------------------------------- */                 \
    /* Planes taxiing: top speed, acceleration, braking, turn radius at speed and                \
       the slowest turn rate (they pivot on the spot for a target behind). */                    \
    X(taxiSpeed, 10.0, 0.1, 100.0, notStudied, notFitted)                   /* m/s */            \
    X(taxiAcceleration, 2.0, 0.01, 100.0, notStudied, notFitted)            /* m/s² */           \
    X(taxiBraking, 3.0, 0.01, 100.0, studied(1.5, 5.0), notFitted)          /* m/s² */           \
    X(taxiTurnRadius, 15.0, 0.1, 1000.0, notStudied, notFitted)             /* m */              \
    X(taxiPivotRate, 12.0, 0.1, 360.0, notStudied, notFitted) /* degrees a second */             \
    /* M: a taxi target counts as reached. */                                                    \
    X(taxiArrival, 3.0, 0.0, 100.0, notStudied, notFitted)                                       \
    /* Cars: acceleration, braking, turn radius, pivot rate, and their reversing                 \
       speed. The world has no roads: every driving style drives in a straight line. */          \
    X(carAcceleration, 4.0, 0.01, 100.0, notStudied, fitted(1.0, 10.0))     /* m/s² */           \
    X(carBraking, 6.0, 0.01, 100.0, notStudied, fitted(2.0, 12.0))          /* m/s² */           \
    X(carTurnRadius, 6.0, 0.1, 1000.0, notStudied, fitted(2.0, 15.0))       /* m */              \
    X(carPivotRate, 10.0, 0.1, 360.0, notStudied, notFitted) /* degrees a second */              \
    X(carReverseSpeed, 3.0, 0.1, 100.0, notStudied, notFitted)              /* m/s */            \
    /* Parking: the closest a driver gets to a park point. A task whose radius is                \
       below it can never count as parked (the references say the vehicle then                   \
       parks again and again): the driver pulls out this far and tries again.                    \
       Planes cannot reverse: a plane told to park backwards parks nose first. */                \
    X(parkPrecision, 0.5, 0.0, 100.0, notStudied, notFitted)                /* m */              \
    X(parkPullOut, 8.0, 0.1, 1000.0, notStudied, notFitted)                 /* m */              \
    /* --- Helicopters ----------------------------------------------------- */                  \
    /* A pilot keeps at least this high above the ground under it while it moves,                \
       whatever heights its task asks for (the game's own terrain avoidance). */                 \
    X(heliClearance, 40.0, 0.0, 10000.0, notStudied, notFitted)             /* m */              \
    /* Lift off this high above the ground (m) before moving off. */                             \
    X(heliLiftOffHeight, 10.0, 0.0, 1000.0, notStudied, notFitted)                               \
    X(heliAcceleration, 3.0, 0.01, 100.0, notStudied, fitted(1.0, 8.0)) /* m/s², also braking */ \
    X(heliTurnRate, 45.0, 0.1, 360.0, notStudied, notFitted) /* degrees a second */              \
    X(heliClimbRate, 5.0, 0.01, 100.0, notStudied, fitted(1.0, 12.0))       /* m/s */            \
    /* m/s, also setting down: */                                                                \
    X(heliDescentRate, 3.0, 0.01, 100.0, notStudied, fitted(1.0, 8.0))                           \
    /* Wanted vertical speed per metre of height error: */                                       \
    X(heliHeightGain, 0.5, 0.0, 10.0, notStudied, notFitted)                                     \
    /* m: a drive target counts as reached: */                                                   \
    X(heliHoverArrival, 10.0, 0.0, 1000.0, notStudied, notFitted)                                \
    /* --- Peds ------------------------------------------------------------ */                  \
    /* Peds and plain objects stand on their origin; their heights for the                       \
       submerged level. */                                                                       \
    X(pedHeight, 1.8, 0.01, 10.0, notStudied, notFitted)                    /* m */              \
    X(objectHeight, 1.0, 0.01, 100.0, notStudied, notFitted)                /* m */              \
    /* Their masses, for a push that is not scaled by mass.                                      \
       Pushes: the world moves entities, it does not spin them, so torques and                   \
       angular impulses change nothing. A rotation is pitch about the entity's x                 \
       axis, roll about its y axis and yaw about z; every rotation order is read                 \
       as the one the plugin uses (order 0: yaw, then roll, then pitch). */                      \
    X(pedMass, 80.0, 0.1, 100000.0, notStudied, notFitted)                  /* kg */             \
    X(objectMass, 10.0, 0.1, 100000.0, notStudied, notFitted)               /* kg */             \
    /* A ped put out of a vehicle stands this far beyond half its width, to its left.            \
       The world has no hated targets: a ped told to fight them finds none within                \
       any radius, its combat task ends at once and it is left with no task. */                  \
    X(stepOutDistance, 1.0, 0.0, 100.0, notStudied, notFitted)              /* m */              \
    /* A ped given the event-blocking task pauses for this long, then has no task.               \
       CLONE_PED's second slot is read as the network flag; in story mode it makes               \
       no difference to the clone. */                                                            \
    X(eventBlockingPause, 0.5, 0.0, 60.0, notStudied, notFitted)            /* s */              \
    /* --- Water and ground ------------------------------------------------ */                  \
    /* A vehicle in the water loses speed at this rate and sinks at this speed. */               \
    X(waterDrag, 5.0, 0.0, 100.0, notStudied, notFitted)                    /* m/s² */           \
    X(sinkingSpeed, 1.0, 0.0, 100.0, notStudied, notFitted)                 /* m/s */            \
    /* The game's water map gives its surfaces, not its depth, and the path nodes say              \
       where land is, not how it slopes into the water: under water the ground falls             \
       from the shore at the coast's slope to this depth under the surface; on land              \
       it keeps within that slope of the water's surface, giving way to the land's               \
       own figures by the shore's reach. */                                                      \
    X(seabedDepth, 5.0, 0.0, 1000.0, notStudied, notFitted)                 /* m */              \
    X(coastSlope, 0.5, 0.01, 10.0, notStudied, notFitted)                   /* m/m */            \
    X(shoreReach, 1000.0, 100.0, 5000.0, notStudied, notFitted)             /* m */              \
    /* The figures reach 8 km from each airfield's centre; from about this far from              \
       every airfield the ground gives way to a plain at sea level. */                           \
    X(plainDistance, 9000.0, 8000.0, 100000.0, notStudied, notFitted)       /* m */              \
    /* Where two airfields' figures (or one's and the plain) meet, each counts by                \
       e^(-d/scale), d how much farther it is than the closest: the ground passes                \
       from one to the other over a few times this distance. */                                  \
    X(groundBlendScale, 250.0, 10.0, 10000.0, notStudied, notFitted)        /* m */              \
    /* --- Contact with the ground ----------------------------------------- */                  \
    /* A plane's contact with the ground after flying. On water or with the gear                 \
       not down it is wrecked. Sinking faster than the structural design sink of                 \
       14 CFR 25.473 (10 ft/s) is a hard landing (judged outside the world); beyond              \
       the sink at which gear built for that reaches its ultimate load, 1.5 times                \
       the limit load (the factor of safety of 14 CFR 25.303), the gear's force                  \
       growing with the square of the sink, so 3.05 * sqrt(1.5), it is wrecked. A                \
       bank beyond the 12 degrees of ONERA's automatic-landing benchmark                         \
       (ruidaidev/CALC) puts a wing tip or propeller on the ground: wrecked too.                 \
       A wrecked plane stops where it is and never moves under a task again. */                  \
    X(hardSink, 3.05, 0.0, 100.0, notStudied, notFitted)                    /* m/s */            \
    X(wreckSink, 3.74, 0.0, 100.0, studied(3.05, 4.6), notFitted)           /* m/s */            \
    X(wreckBank, 12.0, 0.0, 180.0, studied(8.0, 20.0), notFitted)           /* degrees */        \
    /* After its first contact a plane is at rest once slower than this (ArduPilot's             \
       autotest takes a landed plane's ground speed to under 0.5 m/s), and has left              \
       that rest once this far from where it came to rest. */                                    \
    X(restSpeed, 0.5, 0.01, 100.0, notStudied, notFitted)                   /* m/s */            \
    X(restDrift, 1.0, 0.0, 1000.0, notStudied, notFitted)                   /* m */              \
    /* --- Runways --------------------------------------------------------- */                  \
    /* Each runway's surface lies at the game's ground at its ends (runways.cpp,                 \
       from the path nodes), shifted by this much: the nodes there spread over a                 \
       few tenths of a metre, and lie 1.3 to 2.6 m under the catalogue's points. */              \
    X(runwaySurfaceShift, 0.0, -100.0, 100.0, studied(-1.3, 1.3), notFitted) /* m */             \
    /* Each runway's surface: flat at the runway's height, this wide either side of              \
       its axis and this much longer than the runway at each end; from its edge the              \
       ground passes smoothly to the ground around it over the blend distance. */                \
    X(runwayHalfWidth, 40.0, 1.0, 1000.0, studied(25.0, 55.0), notFitted)   /* m */              \
    X(runwayOverrun, 120.0, 0.0, 10000.0, studied(0.0, 240.0), notFitted)   /* m */              \
    X(runwayBlend, 400.0, 1.0, 10000.0, notStudied, notFitted)                          /* m */ \
    /* --- Aircraft flown by a script ------------------------------------- */                  \
    /* A velocity set from outside (SET_ENTITY_VELOCITY, SET_VEHICLE_FORWARD_SPEED)              \
       is the start of the frame's motion; this share of a frame of the                          \
       vehicle's own dynamics (its pilot, its flight model, its brakes) acts on it               \
       before the frame moves it: from none (the write is what the frame flies)                  \
       to a whole frame. The references say only that the velocity is set. */                   \
    X(writtenVelocityFrameShare, 0.5, 0.0, 1.0, studied(0.0, 1.0), notFitted)                   \
    /* BRING_VEHICLE_TO_HALT stops a vehicle on the ground within this multiple of               \
       the distance it is given, at an even deceleration, for as many seconds as                 \
       it is given; in the air it does nothing. "distance defines how far it will                \
       travel until stopping" (the references). */                                               \
    X(haltDistanceShare, 1.0, 0.01, 100.0, studied(0.5, 2.0), notFitted)                        \
    /* Where GET_GROUND_Z_FOR_3D_COORD finds ground: within this far of the                      \
       player, the area the game has streamed in ("only within the client's                      \
       render distance"); beyond it nothing is found. */                                         \
    X(groundStreamRadius, 1500.0, 0.0, 100000.0, studied(500.0, 3000.0), notFitted) /* m */     \
    /* In gusty air (the turbulence reading): the vertical gust at a plane's                     \
       turbulence multiplier of 1, and its period. */                                            \
    X(turbulenceGust, 1.5, 0.0, 100.0, notStudied, notFitted)               /* m/s */            \
    X(turbulencePeriod, 4.0, 0.1, 600.0, notStudied, notFitted)             /* s */

// Where the references leave a behaviour open rather than a number: each row is
// R(name, Type, default reading, other reading).
#define VOLMIRA_WORLD_READINGS(R)                                                                 \
    /* What a park task does to a plane still in the air. Nothing public says;                   \
       "settle" brings it down onto the ground below it (planeSettleShare,                       \
       planeSettleBelow), "waitForGround" leaves it flying on straight and level                 \
       until it is on the ground, where it parks. */                                             \
    R(parkInAir, ParkInAir, settle, waitForGround)                                               \
    /* The height a plane mission's pilot holds. "climbTowardCeiling" holds the                  \
       task's flight height (an int, metres above sea level) never over                          \
       pilotCeiling, with its minimum above the terrain; "holdTargetHeight" holds                \
       the height of the task's target point instead. */                                         \
    R(planeMissionHeight, PlaneMissionHeight, climbTowardCeiling, holdTargetHeight)             \
    /* The landing gear of a plane placed in flight, unless its scenario says:                   \
       "down", as the game's own scripts raise it right after creating a plane;                  \
       "up", tucked away. A plane placed on the ground stands on it either way. */               \
    R(spawnGear, SpawnGear, down, up)                                                            \
    /* A gentle contact off every runway's surface: "rollsOn", the plane rolls on                \
       over the ground as on a runway (a duster touching grass in the game rolls                 \
       on); "wrecks", the ground there is too rough for any contact. */                          \
    R(gentleOffRunway, GentleOffRunway, rollsOn, wrecks)                                         \
    /* A plane in the air whose pilot has no task (CLEAR_PED_TASKS), or that has                 \
       no pilot: "holdsCourse" flies on straight and level at its speed, as a                    \
       finished mission leaves it; "letsGo" leaves the controls free: the nose                   \
       drops toward the steepest descent and the speed toward the slowest. A plane               \
       the player flies holds its course either way. */                                          \
    R(pilotWithoutTask, PilotWithoutTask, holdsCourse, letsGo)                                   \
    /* Rotation orders of SET_ENTITY_ROTATION and GET_ENTITY_ROTATION:                           \
       "asDocumented", each order as the references list it (0 ZYX, 2 ZXY, ...);                 \
       "allAsZero", every order read as 0. */                                                    \
    R(rotationOrders, RotationOrders, asDocumented, allAsZero)                                   \
    /* Turbulence: "stillAir", the world's air never moves a plane;                              \
       "gusts", a plane in the air rises and sinks with a gust of turbulenceGust                 \
       times its multiplier (SET_PLANE_TURBULENCE_MULTIPLIER, 1 until set), every                \
       turbulencePeriod seconds. */                                                              \
    R(turbulence, Turbulence, stillAir, gusts)
// clang-format on

namespace world {

#define VOLMIRA_READING_TYPE(name, Type, first, second) enum class Type { first, second };
VOLMIRA_WORLD_READINGS(VOLMIRA_READING_TYPE)
#undef VOLMIRA_READING_TYPE

// One value for every guess; a default-constructed one holds the defaults.
struct Assumptions {
#define VOLMIRA_NUMBER_FIELD(name, value, lowest, highest, study, fit) double name = value;
    VOLMIRA_WORLD_NUMBERS(VOLMIRA_NUMBER_FIELD)
#undef VOLMIRA_NUMBER_FIELD
#define VOLMIRA_READING_FIELD(name, Type, first, second) Type name = Type::first;
    VOLMIRA_WORLD_READINGS(VOLMIRA_READING_FIELD)
#undef VOLMIRA_READING_FIELD
};

// What the game plausibly holds, the last two columns of a number's row; a
// type for each column so that a row cannot give one for the other.
struct Study {};
struct Fit {};
template <class Purpose> struct PlausibleRange {
    bool given = false;
    double low = 0.0;
    double high = 0.0;
};
constexpr PlausibleRange<Study> studied(double low, double high) { return {true, low, high}; }
constexpr PlausibleRange<Study> notStudied{};
constexpr PlausibleRange<Fit> fitted(double low, double high) { return {true, low, high}; }
constexpr PlausibleRange<Fit> notFitted{};

// A range runs upward around the default and within what the world accepts:
// the study runs each end either side of the default, calibrate screens from it.
template <class Purpose>
constexpr bool soundRange(PlausibleRange<Purpose> range, double value, double lowest,
                          double highest) {
    return !range.given || (lowest <= range.low && range.low < value && value < range.high &&
                            range.high <= highest);
}
#define VOLMIRA_CHECK_RANGES(name, value, lowest, highest, study, fit)                             \
    static_assert(soundRange(study, value, lowest, highest) &&                                     \
                      soundRange(fit, value, lowest, highest) && (!fit.given || fit.low > 0.0),    \
                  #name ": a plausible range must hold the default, within the accepted range "    \
                        "(and a fitted one above 0)");
VOLMIRA_WORLD_NUMBERS(VOLMIRA_CHECK_RANGES)
#undef VOLMIRA_CHECK_RANGES

// The table by name, for whoever sets the values from outside.
struct NumberAssumption {
    std::string_view name;
    double defaultValue;
    double lowest;
    double highest;
    double Assumptions::*field;
    PlausibleRange<Study> study;
    PlausibleRange<Fit> fit;
};
struct ReadingAssumption {
    std::string_view name;
    std::array<std::string_view, 2> values; // the default first
    int (*get)(const Assumptions&);
    void (*set)(Assumptions&, int);
};
std::span<const NumberAssumption> numberAssumptions();
std::span<const ReadingAssumption> readingAssumptions();

} // namespace world
