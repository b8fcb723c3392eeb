#include "autopilot/guided_landing.h"

#include "autopilot/custody.h"
#include "autopilot/guided_guidance.h"
#include "autopilot/guided_stages.h"
#include "autopilot/release_landing_vehicle.h"
#include "base/log.h"
#include "game/messages.h"
#include "game/natives.h"
#include "game/script_clock.h"

#include <cmath>
#include <cstdint>

namespace autopilot {
namespace {

using namespace guided;
using Flight = GuidedFlight;
using Stage = GuidedStage;

// The game's scripts give rotations in order 2 (ZXY) and move pitch and roll
// by at most 45 degrees a second.
constexpr int scriptRotationOrder = 2;
constexpr float attitudeRate = 45.0f;
// How fast the velocity written may change, m/s a second: in the air, and on
// the ground where the wheels brake.
constexpr float airAcceleration = 3.0f;
constexpr float verticalAcceleration = 4.0f;
constexpr float groundAcceleration = 10.0f;
// The slowest the game's planes fly is not published; above 0.5 of the model's
// top speed every guess of it is cleared.
constexpr float approachSpeedShare = 0.55f;
constexpr float slowestApproachSpeed = 20.0f;
// Banks, as the tangents the turns are worked out from (25, 20, 12 and 2 degrees).
constexpr float mostBankSlope = 0.4663077f;
constexpr float orbitBankSlope = 0.3639702f;
constexpr float finalBankSlope = 0.2125566f;
constexpr float flareBankSlope = 0.0349208f;
// Below this height on the final the bank allowed shrinks toward the flare's.
constexpr float lowOnFinal = 30.0f;
// Degrees a second of turn wanted per degree off the course.
constexpr float courseGain = 0.4f;
constexpr float smallestLookahead = 300.0f;
constexpr float lookaheadRadii = 1.2f;
// Flight-path slopes (tangents): the glide path, 3 degrees; the steepest
// descent and climb on the way, 15 and 8 degrees, and on the final, 7 and 5.
constexpr float glideSlope = 0.0524078f;
constexpr float steepestDescent = 0.2679492f;
constexpr float steepestClimb = 0.1405408f;
constexpr float finalSteepestDescent = 0.1227846f;
constexpr float finalSteepestClimb = 0.0874887f;
// Per second, of the height error.
constexpr float heightGain = 0.3f;
// Higher over the profile than a steep final can lose before this close to
// the aiming point: round again.
constexpr float goAroundWithin = 300.0f;
// Flying out to the centre line from too close: this far beyond the room a
// final and a turn onto it need.
constexpr float outbound = 1500.0f;
// Above the highest ground seen ahead: on the way, and on the final until it
// fades out this close to the aiming point.
constexpr float wayClearance = 150.0f;
constexpr float finalClearance = 40.0f;
constexpr float clearanceFadeStart = 1500.0f;
constexpr float clearanceFadeEnd = 400.0f;
// Distances ahead along the course at which the ground is probed, one a frame.
constexpr float probeDistances[] = {0.0f, 300.0f, 700.0f, 1200.0f, 1800.0f, 2500.0f};
constexpr int probeCount = guidedProbeCount;
static_assert(sizeof probeDistances / sizeof probeDistances[0] == probeCount);
constexpr float noGround = -1000.0f;
constexpr float probeFromHeight = 2000.0f;
// The catalogue's runway points lie about 2 m above the runway's surface.
constexpr float catalogueAboveSurface = 2.0f;
// The flare: it starts this close to the runway and ends at this sink.
constexpr float flareTimeConstant = 1.0f;
constexpr float touchdownSink = 0.5f;
// The roll: to a stop this far before the runway's far end, braking evenly at
// no less and no more than these.
constexpr float stopBeforeEnd = 20.0f;
constexpr float gentlestBraking = 1.5f;
constexpr float hardestBraking = 8.0f;
// The game's flight school stops a landed plane so: 3 m, 1 s; re-issued every
// 0.5 s until the plane is at rest, as another of the game's scripts does.
constexpr float haltDistance = 3.0f;
constexpr int haltSeconds = 1;
constexpr std::uint64_t haltRepeatMs = 500;
constexpr float fullySubmerged = 1.0f;
constexpr int gearDown = 0;
constexpr int gearBroken = 5;
// As the default landing's wait for its gear.
constexpr int maximumGearPolls = 40;
// How much of each frame's new measure of the game's own pull on the velocity
// is taken.
constexpr float biasTaken = 0.5f;
// The most of the approach speed the correction for that pull may add or take
// away: a plane held, stuck or clamped shows a pull without end, which a
// correction without bound answers with writes ever faster.
constexpr float mostBiasShare = 0.25f;
// A speed read this far off the one flown, as a share of it, for this long:
// the plane does not answer (frozen, stuck), and the landing ends rather than
// fly it. A plane the game holds a little faster or slower flies on.
constexpr float unfollowedShare = 0.5f;
constexpr float longestUnfollowedSeconds = 10.0f;
// No write is faster than this share of the model's top speed.
constexpr float fastestWriteShare = 1.5f;
// A roll or pitch read at the start beyond this is taken as this: the turn a
// bank gives grows without bound toward 90 degrees.
constexpr float steepestStartAttitude = 60.0f;
constexpr float shortestFrame = 0.001f;
constexpr float longestFrame = 0.1f;

// Custody holds the flight while the landing is under way, and only then is
// it flown.
Flight& flight() { return *custody.state<Flight>(); }

Vehicle aircraft() { return custody.vehicle(); }

float clampFloat(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

void setCourse(float course) {
    if (course == flight().course) {
        return;
    }
    flight().course = course;
    flight().courseX = -sinDegrees(course);
    flight().courseY = cosDegrees(course);
}

// Every stage change, with the figures it was decided from.
void changeStage(Stage next, const StageSituation& situation) {
    const bool goingAround = flight().stage == Stage::final && next == Stage::approach;
    flight().stage = next;
    logFormatted("guided %s: %.1f m up, %.1f m to the aiming point, %.1f m/s, sinking %.1f m/s",
                 goingAround ? "go around" : stageName(next), situation.wheelsMetres,
                 situation.toAimMetres, situation.speed, -situation.climbFlown);
}

// The stage as it stands, where the plane is; the figures of its record.
StageSituation situationAt(const Vector3& position, float wheels) {
    StageSituation situation;
    situation.stage = flight().stage;
    situation.wheelsMetres = wheels;
    situation.toAimMetres =
        flight().aim - positionOn(flight().runway, position.x, position.y).along;
    situation.speed = flight().speed;
    situation.climbFlown = flight().verticalSpeed;
    return situation;
}

float wheelsAboveGround() {
    return natives::GET_ENTITY_HEIGHT_ABOVE_GROUND(aircraft()) - flight().wheelsBelowOrigin;
}

// The gear of a plane that can lower it is told to once; it counts as down
// when the game reports it so. Fixed gear is always down.
void lowerGear() {
    if (natives::NATIVE_E43701C36CAFF1A4(aircraft()) != natives::TRUE) {
        flight().gearConfirmed = true;
        return;
    }
    natives::CONTROL_LANDING_GEAR(aircraft(), gearDown);
}

void confirmGear() {
    if (flight().gearConfirmed) {
        return;
    }
    const int state = natives::GET_LANDING_GEAR_STATE(aircraft());
    if (state == gearDown) {
        flight().gearConfirmed = true;
        logRecord("guided gear down");
    } else if (state == gearBroken && !flight().gearGivenUp) {
        // Circling does not mend it: the runway is still the best place to
        // come down, and the player, told, can take the controls back.
        flight().gearGivenUp = true;
        logRecord("guided gear broken, landing on");
        showFeedNotification("Landing gear broken");
    }
}

// The final waits on the gear only so long.
bool gearWaitOver() {
    if (++flight().gearPolls >= maximumGearPolls) {
        flight().gearGivenUp = true;
        logFormatted("guided gear not down after %i polls, landing on", maximumGearPolls);
    }
    return flight().gearGivenUp;
}

// One point a frame, in turn; a point the game has not streamed in keeps no figure.
void probeGround(const Vector3& position) {
    const float distance = probeDistances[flight().nextProbe];
    const float x = position.x + flight().courseX * distance;
    const float y = position.y + flight().courseY * distance;
    float ground = 0.0f;
    const bool found =
        natives::GET_GROUND_Z_FOR_3D_COORD(x, y, position.z + probeFromHeight, &ground,
                                           natives::FALSE, natives::FALSE) == natives::TRUE;
    flight().probed[flight().nextProbe] = found ? ground : noGround;
    flight().nextProbe = (flight().nextProbe + 1) % probeCount;
}

// The highest ground seen up to `within` metres ahead.
float highestGroundAhead(float groundBelow, float within) {
    float highest = groundBelow;
    for (int probe = 0; probe < probeCount; ++probe) {
        const float ground = flight().probed[probe];
        if (probeDistances[probe] <= within && ground > highest) {
            highest = ground;
        }
    }
    return highest;
}

void readAimHeight() {
    if (flight().aimHeightRead) {
        return;
    }
    float x = 0.0f;
    float y = 0.0f;
    pointOn(flight().runway, flight().aim, x, y);
    float ground = 0.0f;
    if (natives::GET_GROUND_Z_FOR_3D_COORD(x, y, flight().aimHeight + probeFromHeight, &ground,
                                           natives::FALSE, natives::FALSE) == natives::TRUE) {
        flight().aimHeight = ground;
        flight().aimHeightRead = true;
    }
}

// The game's pull on what was written last frame, as it shows in the velocity
// read now; the next write makes up for it.
void measureBiases(const Vector3& velocity, float seconds) {
    if (!flight().written) {
        return;
    }
    const float along = velocity.x * flight().courseX + velocity.y * flight().courseY;
    const float most = mostBiasShare * flight().approachSpeed;
    flight().speedBias = clampFloat(
        flight().speedBias + biasTaken * ((along - flight().writtenSpeed) - flight().speedBias),
        -most, most);
    flight().verticalBias =
        clampFloat(flight().verticalBias + biasTaken * ((velocity.z - flight().writtenVertical) -
                                                        flight().verticalBias),
                   -most, most);
    const bool unfollowed = std::fabs(along - flight().speed) > unfollowedShare * flight().speed;
    flight().unfollowedSeconds = unfollowed ? flight().unfollowedSeconds + seconds : 0.0f;
}

bool velocityUnfollowed() { return flight().unfollowedSeconds > longestUnfollowedSeconds; }

// In the air the attitude goes with the velocity; on the ground the wheels
// hold it, and the velocity is the roll's speed alone.
void write(bool inTheAir) {
    if (inTheAir) {
        natives::SET_ENTITY_ROTATION(aircraft(), flight().pitch, -flight().bank, flight().course,
                                     scriptRotationOrder, natives::TRUE);
    }
    flight().writtenSpeed = flight().speed - flight().speedBias;
    flight().writtenVertical = inTheAir ? flight().verticalSpeed - flight().verticalBias : 0.0f;
    const float fastest = fastestWriteShare * flight().topSpeed;
    const float square = flight().writtenSpeed * flight().writtenSpeed +
                         flight().writtenVertical * flight().writtenVertical;
    if (square > fastest * fastest) {
        const float scale = fastest / std::sqrt(square);
        flight().writtenSpeed *= scale;
        flight().writtenVertical *= scale;
    }
    natives::SET_ENTITY_VELOCITY(aircraft(), flight().courseX * flight().writtenSpeed,
                                 flight().courseY * flight().writtenSpeed,
                                 flight().writtenVertical);
    flight().written = true;
}

// Banks toward `wanted` course, at most `bankLimit`, rolling no faster than
// the scripts do, and turns as the bank turns a plane.
void steer(float wanted, float bankLimitSlope, float seconds) {
    const float error = wrapDegrees(wanted - flight().course);
    const float mostRate = turnRateFor(flight().speed, bankLimitSlope);
    const float rate = clampFloat(courseGain * error, -mostRate, mostRate);
    const float bank =
        stepToward(flight().bank, bankFor(flight().speed, rate), attitudeRate, seconds);
    if (bank != flight().bank) {
        flight().bank = bank;
        flight().bankSlope = tanDegrees(bank);
    }
    if (flight().bank != 0.0f) {
        const float turned =
            flight().course + turnRateFor(flight().speed, flight().bankSlope) * seconds;
        setCourse(headingFrom(wrapDegrees(turned)));
    }
}

// Slopes, tangents of the steepest flight-path angles allowed.
void climbAt(float wanted, float steepestDown, float steepestUp, float seconds) {
    const float sinkLimit = flight().speed * steepestDown;
    const float climbLimit = flight().speed * steepestUp;
    flight().verticalSpeed =
        stepToward(flight().verticalSpeed, clampFloat(wanted, -sinkLimit, climbLimit),
                   verticalAcceleration, seconds);
    const float pathAngle = atanDegrees(flight().verticalSpeed / flight().speed);
    flight().pitch = stepToward(flight().pitch, pathAngle, attitudeRate, seconds);
}

float lookahead() {
    const float radius = turnRadius(flight().speed, mostBankSlope) * lookaheadRadii;
    return radius > smallestLookahead ? radius : smallestLookahead;
}

// How much clearance the ground ahead asks for at `toAim` metres from the
// aiming point: the way's, the final's fading to none near the runway.
float clearanceAt(float toAim, bool onFinal) {
    if (!onFinal) {
        return wayClearance;
    }
    const float share = clampFloat(
        (toAim - clearanceFadeEnd) / (clearanceFadeStart - clearanceFadeEnd), 0.0f, 1.0f);
    return finalClearance * share;
}

void flyInTheAir(const Vector3& position, float climbRead, float wheels, float seconds) {
    const RunwayPosition at = positionOn(flight().runway, position.x, position.y);
    const float toAim = flight().aim - at.along;
    const float offset = std::fabs(at.left);
    const float headingError = std::fabs(wrapDegrees(flight().course - flight().runway.heading));
    const float radius = turnRadius(flight().speed, mostBankSlope);
    const float groundBelow = position.z - (wheels + flight().wheelsBelowOrigin);
    probeGround(position);
    readAimHeight();
    confirmGear();
    flight().speed = stepToward(flight().speed, flight().approachSpeed, airAcceleration, seconds);

    const bool onFinal = flight().stage == Stage::final || flight().stage == Stage::flare;
    // Turning onto the centre line once there is room for it; otherwise out
    // along it first, far enough to turn onto it.
    const bool canJoin = toAim > shortestFinal + offset + 2.0f * radius;
    flight().joining = canJoin || (flight().joining && toAim > shortestFinal * 0.5f);
    float outX = 0.0f;
    float outY = 0.0f;
    const float outAlong = flight().aim - shortestFinal - 2.0f * radius - outbound;
    pointOn(flight().runway, outAlong, outX, outY);
    const float toOut = std::sqrt((outX - position.x) * (outX - position.x) +
                                  (outY - position.y) * (outY - position.y));
    // The route left to the aiming point.
    float routeLeft = toOut + (flight().aim - outAlong);
    if (onFinal) {
        routeLeft = toAim;
    } else if (flight().joining) {
        routeLeft = toAim + offset;
    }
    // The wheels, not the origin the game reports, ride the glide path.
    const float glideHeight =
        flight().aimHeight + flight().wheelsBelowOrigin + routeLeft * glideSlope;
    // On the final only the ground short of the runway stands in the way.
    const float floor = highestGroundAhead(groundBelow, onFinal ? toAim - clearanceFadeEnd
                                                                : probeDistances[probeCount - 1]) +
                        clearanceAt(toAim, onFinal);
    const float profile = glideHeight > floor ? glideHeight : floor;
    const float excess = position.z - profile;
    const float spareDescent = (steepestDescent - glideSlope) *
                               (routeLeft > shortestFinal ? routeLeft - shortestFinal : 0.0f);
    const float glideSink = flight().speed * glideSlope;

    StageSituation situation = situationAt(position, wheels);
    situation.excessMetres = excess;
    situation.spareDescentMetres = spareDescent;
    situation.finalSpareMetres = (finalSteepestDescent - glideSlope) *
                                 (toAim > goAroundWithin ? toAim - goAroundWithin : 0.0f);
    situation.offsetMetres = offset;
    situation.headingErrorDegrees = headingError;
    situation.alongMetres = at.along;
    situation.flareHeightMetres = flareTimeConstant * (glideSink - touchdownSink);
    situation.gearReady = flight().gearConfirmed || flight().gearGivenUp;
    situation.climbRead = climbRead;
    Stage next = nextStage(situation);
    if (situation.stage == Stage::approach && next == Stage::approach && !situation.gearReady &&
        finalJoinable(situation) && gearWaitOver()) {
        next = Stage::final;
    }

    switch (flight().stage) {
    case Stage::approach: {
        if (flight().joining) {
            steer(centreLineCourse(flight().runway, at, lookahead()), mostBankSlope, seconds);
        } else {
            steer(headingOf(outX - position.x, outY - position.y), mostBankSlope, seconds);
        }
        climbAt(heightGain * -excess, steepestDescent, steepestClimb, seconds);
        break;
    }
    case Stage::orbit: {
        steer(flight().course + 90.0f, orbitBankSlope, seconds);
        climbAt(heightGain * -excess, steepestDescent, steepestClimb, seconds);
        break;
    }
    case Stage::final: {
        if (next == Stage::approach) {
            flight().joining = false;
            break;
        }
        const float bankSlope =
            wheels < lowOnFinal
                ? flareBankSlope + (finalBankSlope - flareBankSlope) * wheels / lowOnFinal
                : finalBankSlope;
        steer(centreLineCourse(flight().runway, at, lookahead()), bankSlope, seconds);
        climbAt(-glideSink - heightGain * excess, finalSteepestDescent, finalSteepestClimb,
                seconds);
        break;
    }
    case Stage::flare: {
        steer(centreLineCourse(flight().runway, at, lookahead()), flareBankSlope, seconds);
        climbAt(-flareSink(wheels, touchdownSink, flareTimeConstant), finalSteepestDescent,
                finalSteepestClimb, seconds);
        break;
    }
    default:
        break;
    }
    if (next != flight().stage) {
        changeStage(next, situation);
    }
    write(true);
}

void beginRoll(const Vector3& position, const StageSituation& touchdown) {
    const RunwayPosition at = positionOn(flight().runway, position.x, position.y);
    flight().stopAlong = flight().runway.length - stopBeforeEnd;
    const float distance = flight().stopAlong - at.along;
    flight().braking = distance > 1.0f
                           ? clampFloat(flight().speed * flight().speed / (2.0f * distance),
                                        gentlestBraking, hardestBraking)
                           : hardestBraking;
    flight().verticalSpeed = 0.0f;
    flight().verticalBias = 0.0f;
    logFormatted("guided touch down %5.3f past the threshold, %5.3f left of the centre line",
                 at.along, at.left);
    changeStage(Stage::rollout, touchdown);
}

// The landing given up, as a cancel gives it up, said on screen and in the log.
void endLanding(const char* record, const char* message) {
    logRecord(record);
    showFeedNotification(message);
    custody.release();
}

void halt() {
    natives::BRING_VEHICLE_TO_HALT(aircraft(), haltDistance, haltSeconds, natives::FALSE);
    flight().lastHalt = game::now();
}

void roll(const Vector3& position, float seconds) {
    const RunwayPosition at = positionOn(flight().runway, position.x, position.y);
    const float left = flight().stopAlong - at.along;
    const float wanted = rollSpeed(left, flight().braking);
    flight().speed = stepToward(flight().speed, wanted < flight().speed ? wanted : flight().speed,
                                groundAcceleration, seconds);
    StageSituation situation;
    situation.stage = Stage::rollout;
    situation.toAimMetres = flight().aim - at.along;
    situation.speed = flight().speed;
    situation.stopLeftMetres = left;
    flight().toAimOnGround = situation.toAimMetres;
    if (nextStage(situation) == Stage::halt) {
        changeStage(Stage::halt, situation);
        halt();
        return;
    }
    write(false);
}

void holdHalt() {
    StageSituation situation;
    situation.stage = Stage::halt;
    situation.toAimMetres = flight().toAimOnGround;
    situation.speed = natives::GET_ENTITY_SPEED(aircraft());
    if (nextStage(situation) == Stage::atRest) {
        changeStage(Stage::atRest, situation);
        showFeedNotification("Landed");
        return;
    }
    if (flight().lastHalt + haltRepeatMs <= game::now()) {
        halt();
    }
}

} // namespace

void startGuidedLanding(Hash model) {
    Vector3 minimum;
    Vector3 maximum;
    natives::GET_MODEL_DIMENSIONS(model, &minimum, &maximum);
    flight().wheelsBelowOrigin = -minimum.z;
    // A plane on the ground would have to take off first: the guided landing
    // flies only planes in the air, and leaves one on the ground where it is.
    const float wheels = wheelsAboveGround();
    if (wheels < 2.0f) {
        logRecord("guided landing needs a plane in the air");
        showFeedNotification("Guided landing needs a plane in the air");
        custody.release();
        return;
    }
    const airstrips::Airstrip& airstrip = *custody.airstrip();
    const Vector3 end = airstrip.getEndPoint();
    const Vector3 start = airstrip.getStartPoint();
    flight().runway = runwayFrame(end.x, end.y, start.x, start.y);
    flight().aim = aimingPoint(flight().runway.length);
    flight().aimHeight = (end.z + start.z) / 2.0f - catalogueAboveSurface;
    const float topSpeed = natives::GET_VEHICLE_MODEL_ESTIMATED_MAX_SPEED(model);
    const float current = natives::GET_ENTITY_SPEED(aircraft());
    flight().approachSpeed = topSpeed > 0.0f ? topSpeed * approachSpeedShare : current;
    flight().approachSpeed = flight().approachSpeed > slowestApproachSpeed ? flight().approachSpeed
                                                                           : slowestApproachSpeed;
    flight().topSpeed = flight().approachSpeed / approachSpeedShare;
    flight().speed = current > slowestApproachSpeed ? current : slowestApproachSpeed;
    flight().course = -1.0f;
    setCourse(natives::GET_ENTITY_HEADING(aircraft()));
    // From the attitude the plane has, in the order the landing writes it.
    const Vector3 attitude = natives::GET_ENTITY_ROTATION(aircraft(), scriptRotationOrder);
    flight().pitch = clampFloat(attitude.x, -steepestStartAttitude, steepestStartAttitude);
    flight().bank = clampFloat(-attitude.y, -steepestStartAttitude, steepestStartAttitude);
    flight().bankSlope = tanDegrees(flight().bank);
    for (float& ground : flight().probed) {
        ground = noGround;
    }
    natives::CLEAR_PED_TASKS(custody.pilot());
    natives::SET_PLANE_TURBULENCE_MULTIPLIER(aircraft(), 0.0f);
    lowerGear();
    logFormatted("guided landing at %i", airstrip.id);
    const Vector3 position = natives::GET_ENTITY_COORDS(aircraft(), natives::FALSE);
    changeStage(Stage::approach, situationAt(position, wheels));
}

void flyGuidedLanding() {
    if (natives::DOES_ENTITY_EXIST(aircraft()) != natives::TRUE) {
        custody.release();
        return;
    }
    if (flight().stage == Stage::atRest) {
        return;
    }
    // As the game's scripts check a vehicle before each frame's work with it.
    if (natives::IS_VEHICLE_DRIVEABLE(aircraft(), natives::FALSE) != natives::TRUE) {
        endLanding("guided landing ended: the plane is wrecked", "Guided landing ended: wrecked");
        return;
    }
    if (natives::GET_ENTITY_SUBMERGED_LEVEL(aircraft()) == fullySubmerged) {
        releaseLandingVehicle();
        return;
    }
    if (flight().stage == Stage::halt) {
        holdHalt();
        return;
    }
    const float seconds = clampFloat(natives::GET_FRAME_TIME(), shortestFrame, longestFrame);
    const Vector3 position = natives::GET_ENTITY_COORDS(aircraft(), natives::FALSE);
    const Vector3 velocity = natives::GET_ENTITY_VELOCITY(aircraft());
    measureBiases(velocity, seconds);
    if (velocityUnfollowed()) {
        endLanding("guided landing ended: the velocity has not followed the writes for 10 s",
                   "Guided landing ended: the plane does not answer");
        return;
    }
    if (flight().stage == Stage::rollout) {
        roll(position, seconds);
        return;
    }
    const float wheels = wheelsAboveGround();
    if (flight().stage == Stage::flare) {
        StageSituation situation = situationAt(position, wheels);
        situation.climbRead = velocity.z;
        if (nextStage(situation) == Stage::rollout) {
            beginRoll(position, situation);
            roll(position, seconds);
            return;
        }
    }
    flyInTheAir(position, velocity.z, wheels, seconds);
}

} // namespace autopilot
