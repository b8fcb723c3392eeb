#pragma once
// The trials of docs/in-game-trials.md, as the recorder build's trial mode
// starts them: the vehicle by the game's model hash, where it is made and how
// it faces and moves, and what else the trial needs. Each row is the start of
// the trial's twin in scenarios/trials/, which a test holds it to.

#include "game/types.h"

#include <optional>

namespace trials {

struct Place {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct TrialStart {
    int number = 0;
    Hash model = 0;
    Place at;
    float heading = 0.0f;
    float speed = 0.0f; // along the nose; an aircraft above 0 is in level flight
    // A trial whose vehicle comes to the player: the vehicle gets a pilot of
    // its own and the player stands here, on foot.
    std::optional<Place> playerOnFoot;
    float playerHeading = 0.0f;
    std::optional<Place> waypoint;
    // The runway the trial is about, for the height shown on screen.
    float runwayHeight = 0.0f;
};

// The game's hashes of its model names (the one-at-a-time hash of the lower-case name).
inline constexpr Hash duster = 0x39D6779E;
inline constexpr Hash miljet = 0x09D80F93;
inline constexpr Hash maverick = 0x9D0450CA;
inline constexpr Hash asea = 0x94204D89;

inline constexpr float sandyShoresRunway = 41.0f;
inline constexpr float losSantosRunway = 14.25f;
inline constexpr float mckenzieRunway = 41.5f;
inline constexpr float zancudoRunway = 34.35f;

inline constexpr Place sandyShoresEast{4290.0f, 3075.0f, 341.0f};
inline constexpr Place losSantosSea{1569.0f, -4833.0f, 314.0f};

// A trial the player flies or drives from the start, from the driver's seat.
constexpr TrialStart seated(int number, Hash model, Place at, float heading, float speed,
                            float runwayHeight) {
    TrialStart trial;
    trial.number = number;
    trial.model = model;
    trial.at = at;
    trial.heading = heading;
    trial.speed = speed;
    trial.runwayHeight = runwayHeight;
    return trial;
}

constexpr TrialStart withWaypoint(TrialStart trial, Place waypoint) {
    trial.waypoint = waypoint;
    return trial;
}

constexpr TrialStart comingToPlayer(TrialStart trial, Place player, float playerHeading) {
    trial.playerOnFoot = player;
    trial.playerHeading = playerHeading;
    return trial;
}

inline constexpr TrialStart trialStarts[] = {
    seated(1, duster, sandyShoresEast, 90.0f, 45.0f, sandyShoresRunway),
    seated(2, miljet, losSantosSea, 60.0f, 70.0f, losSantosRunway),
    seated(3, duster, {3053.0f, 5238.0f, 101.0f}, 115.0f, 40.0f, mckenzieRunway),
    seated(4, duster, {-5027.0f, -996.0f, 164.0f}, 240.0f, 45.0f, losSantosRunway),
    seated(5, duster, sandyShoresEast, 90.0f, 45.0f, sandyShoresRunway),
    comingToPlayer(seated(6, maverick, {1750.0f, 3470.0f, 100.0f}, 220.0f, 0.0f, sandyShoresRunway),
                   {1300.0f, 3075.0f, 41.0f}, 90.0f),
    withWaypoint(seated(7, asea, {-981.0f, -2730.0f, 13.0f}, 341.0f, 0.0f, losSantosRunway),
                 {-850.0f, -2352.0f, 17.0f}),
    seated(8, duster, sandyShoresEast, 90.0f, 45.0f, sandyShoresRunway),
    seated(9, duster, {-8267.0f, 6583.0f, 334.0f}, 240.0f, 50.0f, zancudoRunway),
    seated(10, duster, sandyShoresEast, 90.0f, 45.0f, sandyShoresRunway),
    seated(11, duster, sandyShoresEast, 90.0f, 45.0f, sandyShoresRunway),
    seated(12, miljet, losSantosSea, 60.0f, 70.0f, losSantosRunway),
};

constexpr const TrialStart* findTrial(int number) {
    for (const TrialStart& trial : trialStarts) {
        if (trial.number == number) {
            return &trial;
        }
    }
    return nullptr;
}

} // namespace trials
