#include "trials/trial_start.h"

#include "base/log.h"
#include "game/messages.h"
#include "game/native_shapes.h"
#include "game/natives.h"
#include "game/script_clock.h"
#include "platform/text_file.h"
#include "recorder/recording.h"
#include "settings/trial_line.h"
#include "trials/trial_state.h"

#include <cstdio>

namespace trials {

constinit TrialState trialState{};

namespace {

constexpr int driverSeat = -1;
// The game streams a model in within a few frames; ten seconds' worth at 60
// frames a second is a model that will not come.
constexpr int modelLoadFrames = 600;
constexpr int recordingNameSize = 32;

// Whatever the last trial left in the world goes, so that it neither clutters
// the next start nor lands on its runway.
void removeLastTrialEntities() {
    for (Entity* entity : {&trialState.vehicle, &trialState.pilot}) {
        if (*entity != 0 && natives::DOES_ENTITY_EXIST(*entity) == natives::TRUE) {
            natives::SET_ENTITY_AS_MISSION_ENTITY(*entity, natives::TRUE, natives::TRUE);
            natives::DELETE_ENTITY(entity);
        }
        *entity = 0;
    }
}

bool loadModel(Hash model) {
    natives::REQUEST_MODEL(model);
    for (int frame = 0; natives::HAS_MODEL_LOADED(model) != natives::TRUE; ++frame) {
        if (frame == modelLoadFrames) {
            return false;
        }
        game::wait(0);
    }
    return true;
}

// The trial's recording begins here, with Volmira.ini as it reads now: its
// first frame is the one on which the vehicle appears.
void startTrialRecording(int number) {
    static char name[recordingNameSize];
    std::snprintf(name, sizeof name, "trial-%i.vrec", number);
    recorder::startRecording(name, recorder::recordingBound, recorder::catalogueFingerprint());
    recorder::recordConfiguration(platform::settingsFileName);
    logFormatted("trial %i recording to %s", number, name);
}

void place(const TrialStart& trial, Ped playerPed) {
    const Vehicle vehicle =
        natives::CREATE_VEHICLE(trial.model, trial.at.x, trial.at.y, trial.at.z, trial.heading,
                                natives::FALSE, natives::FALSE, natives::FALSE);
    trialState.vehicle = vehicle;
    if (trial.playerOnFoot) {
        const Place& stand = *trial.playerOnFoot;
        natives::SET_ENTITY_COORDS(playerPed, stand.x, stand.y, stand.z, natives::TRUE,
                                   natives::FALSE, natives::FALSE, natives::TRUE);
        trialState.pilot =
            natives::CLONE_PED(playerPed, trial.heading, natives::FALSE, natives::TRUE);
        natives::SET_PED_INTO_VEHICLE(trialState.pilot, vehicle, driverSeat);
    } else {
        natives::SET_PED_INTO_VEHICLE(playerPed, vehicle, driverSeat);
    }
    natives::SET_VEHICLE_ENGINE_ON(vehicle, natives::TRUE, natives::TRUE, natives::FALSE);
    if (trial.speed > 0.0f) {
        natives::SET_VEHICLE_FORWARD_SPEED(vehicle, trial.speed);
    }
    if (trial.waypoint) {
        natives::SET_NEW_WAYPOINT(trial.waypoint->x, trial.waypoint->y);
    }
    natives::SET_MODEL_AS_NO_LONGER_NEEDED(trial.model);
}

} // namespace

bool startConfiguredTrial(Ped playerPed) {
    const int number = settings::readTrial();
    if (number == settings::noTrial) {
        return false;
    }
    // Aiming, the player hands over what they aim at, as a trial may ask.
    if (natives::IS_PLAYER_FREE_AIMING(natives::PLAYER_ID()) != natives::FALSE) {
        return false;
    }
    const TrialStart* trial = findTrial(number);
    if (trial == nullptr) {
        logFormatted("trial %i unknown", number);
        return false;
    }
    removeLastTrialEntities();
    if (!loadModel(trial->model)) {
        logFormatted("trial %i: its model did not load", number);
        return false;
    }
    trialState.trial = trial;
    startTrialRecording(number);
    place(*trial, playerPed);
    char text[recordingNameSize];
    std::snprintf(text, sizeof text, "Trial %i recording", number);
    showFeedNotification(text);
    return true;
}

} // namespace trials
