/*
 * Turns a scenario's events into frame-stamped changes once, at construction, sorted by frame.
 * apply then consumes them through the next cursor, so each change is applied exactly once. apply
 * is meant to be called once per frame with a frame count that never decreases.
 */
#include "sim/scenario/events.h"

#include <algorithm>
#include <cmath>

namespace sim {

std::uint64_t frameAt(double seconds, double frameSeconds) {
    // Rounds to the nearest frame: 2.5 s at 1/30 s gives 75, and 0.01 s gives 0.
    return static_cast<std::uint64_t>(std::llround(seconds / frameSeconds));
}

EventSchedule::EventSchedule(const Scenario& scenario, const Cast& cast,
                             const world::World& world) {
    const auto frameOf = [&world](double seconds) {
        return frameAt(seconds, world.frameSeconds());
    };
    const auto handleOf = [&cast](const std::optional<std::string>& id) {
        // An event without a target gets handle 0; an id missing from the cast throws from
        // cast.at.
        return id ? cast.at(*id) : world::Handle{0};
    };
    for (const Event& event : scenario.events) {
        const std::uint64_t start = frameOf(event.at);
        if (const auto* press = std::get_if<PressControl>(&event.action)) {
            // A hold rounds to at least one frame, so a 0.01 s press goes down at start and up one
            // frame later.
            const std::uint64_t frames = std::max<std::uint64_t>(1, frameOf(press->hold));
            changes.push_back({start, Change::ControlDown, press->control, 0, {}});
            changes.push_back({start + frames, Change::ControlUp, press->control, 0, {}});
        } else if (const auto* aim = std::get_if<Aim>(&event.action)) {
            const std::uint64_t frames = std::max<std::uint64_t>(1, frameOf(aim->duration));
            changes.push_back({start, Change::AimStart, 0, handleOf(aim->target), {}});
            changes.push_back({start + frames, Change::AimEnd, 0, 0, {}});
        } else if (const auto* waypoint = std::get_if<SetWaypoint>(&event.action)) {
            changes.push_back({start, Change::Waypoint, 0, 0, waypoint->position});
        } else if (const auto* removal = std::get_if<Delete>(&event.action)) {
            changes.push_back({start, Change::Remove, 0, cast.at(removal->id), {}});
        } else if (const auto* mishap = std::get_if<Mishap>(&event.action)) {
            // The mishap's kind indexes this table, so its order must match the order of the
            // kinds.
            constexpr Change::Kind kinds[] = {Change::Wreck, Change::BreakGear, Change::Freeze};
            changes.push_back(
                {start, kinds[mishap->kind], 0, cast.at(mishap->id), {}, mishap->seconds});
        }
    }
    // The sort is stable, so changes on the same frame keep the scenario's order; for example, a
    // release written before a press of the same control stays before it.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.frame < b.frame; });
}

void EventSchedule::apply(world::World& world) {
    const std::uint64_t frame = world.frame();
    // The <= also applies changes whose frame has already passed, so none is lost if a frame is
    // skipped.
    for (; next < changes.size() && changes[next].frame <= frame; ++next) {
        const Change& change = changes[next];
        switch (change.kind) {
        case Change::ControlDown:
        case Change::ControlUp:
            world.input().setControl(change.control, change.kind == Change::ControlDown, frame);
            break;
        case Change::AimStart:
            world.input().aimAt(change.entity);
            break;
        case Change::AimEnd:
            world.input().stopAiming();
            break;
        case Change::Waypoint:
            world.input().setWaypoint(change.position);
            break;
        case Change::Remove:
            world.remove(change.entity);
            break;
        case Change::Wreck:
            // A vehicle that is already removed makes the mishap do nothing.
            if (world::Entity* vehicle = world.find(change.entity)) {
                vehicle->wrecked = true;
            }
            break;
        case Change::BreakGear:
            if (world::Entity* vehicle = world.find(change.entity)) {
                vehicle->gear.command(world::LandingGear::Break);
            }
            break;
        case Change::Freeze:
            if (world::Entity* vehicle = world.find(change.entity)) {
                // This sets the remaining time outright, replacing any freeze already running.
                vehicle->frozenSecondsLeft = change.seconds;
            }
            break;
        }
    }
}

} // namespace sim
