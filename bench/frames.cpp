#include "bench/frames.h"

#include "autopilot/custody.h"
#include "autopilot/landing_start.h"
#include "base/config.h"
#include "base/landing_choice.h"
#include "bench/allocation_counter.h"
#include "commands/command_tick.h"
#include "game/native_catalogue.h"
#include "game/natives.h"

#include <cstdint>

namespace bench {
namespace {

constexpr Ped playerPed = 1;
constexpr Ped pilot = 2;
constexpr Vehicle aircraft = 3;
// More than the poll interval, so every tick polls the key.
constexpr std::uint64_t pollingFrameMs = 101;
// Far outside the 400 m capture radius of the approach point.
constexpr float farAwaySquared = 1.0e8f;
// Every runway lies below 50 m, so at 60 m the aircraft is within the tolerance
// of Approach, and at 500 m far above it.
constexpr float cruiseHeight = 60.0f;
constexpr float tooHighHeight = 500.0f;
constexpr int allocationProbeTicks = 1000;
// The guided landing flies a plane 300 m over the ground at 60 frames a second.
constexpr float guidedHeight = 300.0f;
constexpr float sixtiethOfASecond = 1.0f / 60.0f;
constexpr float guidedTopSpeed = 50.0f;

} // namespace

void prepare(Frame frame) {
    clearAnswers();
    const float height = frame == Frame::ApproachTooHigh ? tooHighHeight : cruiseHeight;
    answerHandle(natives::PLAYER_PED_ID.hash, playerPed);
    answerVector(natives::GET_ENTITY_COORDS.hash, Vector3{-1500.0f, -3000.0f, height});
    answerHandle(natives::DOES_ENTITY_EXIST.hash, 1);
    answerFloat(natives::GET_ENTITY_SUBMERGED_LEVEL.hash, 0.0f);
    answerFloat(natives::VDIST2.hash, farAwaySquared);
    chosenLanding = frame == Frame::Guided ? Landing::guided : Landing::standard;
    if (frame == Frame::Guided) {
        answerFloat(natives::GET_ENTITY_HEIGHT_ABOVE_GROUND.hash, guidedHeight);
        answerFloat(natives::GET_FRAME_TIME.hash, sixtiethOfASecond);
        answerFloat(natives::GET_VEHICLE_MODEL_ESTIMATED_MAX_SPEED.hash, guidedTopSpeed);
        answerFloat(natives::GET_ENTITY_SPEED.hash, guidedTopSpeed);
        answerVector(natives::GET_ENTITY_VELOCITY.hash, Vector3{0.0f, guidedTopSpeed, 0.0f});
    }
    if (frame != Frame::OnFoot && frame != Frame::OnFootPolled) {
        autopilot::startLanding(pilot, aircraft);
    } else {
        autopilot::custody.release();
    }
    // The first tick after load polls the key and the first landing run fills
    // the runway's caches; neither is a steady frame.
    commands::commandTick(controlKey);
}

// What changes from one frame to the next in each kind of tick.
void nextFrame(Frame frame) {
    switch (frame) {
    case Frame::OnFoot:
    case Frame::Guided:
        break;
    case Frame::OnFootPolled:
        advanceClock(pollingFrameMs);
        break;
    case Frame::Approach:
    case Frame::ApproachTooHigh:
        // The monitor runs at most once per 10 ms; the frozen clock keeps the
        // key unpolled, so its gate is opened by hand.
        autopilot::custody.stampMonitorRun(0);
        break;
    }
}

std::vector<TracedCall> traceOneTick(Frame frame) {
    nextFrame(frame);
    startTrace();
    commands::commandTick(controlKey);
    const auto calls = stopTrace();
    return {calls.begin(), calls.end()};
}

std::string namesOf(const std::vector<TracedCall>& calls) {
    std::string names;
    for (const TracedCall& call : calls) {
        const std::string_view name = game::nativeName(call.hash);
        names += names.empty() ? "" : " ";
        names += name.empty() ? std::string("?") : std::string(name);
    }
    return names;
}

double allocationsPerTick(Frame frame, void (*tick)()) {
    const std::uint64_t before = allocationCount();
    for (int i = 0; i < allocationProbeTicks; ++i) {
        nextFrame(frame);
        tick();
    }
    return static_cast<double>(allocationCount() - before) / allocationProbeTicks;
}

} // namespace bench
