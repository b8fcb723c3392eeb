#include "runtime/script.h"

#include "base/log.h"
#include "commands/command_tick.h"
#include "game/script_clock.h"
#include "settings/settings.h"

#if defined(VOLMIRA_RECORDER)
#include "game/native_shapes.h"
#include "recorder/recording.h"
#include "trials/trial_readout.h"
#endif

namespace {

// What Volmira.ini said when the script last started. It outlives a start of
// the script: a file gone meanwhile keeps the key the last one read.
constinit settings::Settings started{};

} // namespace

const settings::Settings& startUpSettings() { return started; }

void scriptMain() {
    openLog();
#if defined(VOLMIRA_RECORDER)
    recorder::start(recorder::catalogueFingerprint());
#endif
    started = settings::readSettings(started.controlKey);
    // Logged after the read so the lines show the key the ticks will poll.
    logRecord("before landing and change seat");
    settings::logSettings(started);
    scriptLoop();
}

void scriptLoop() {
    for (;;) {
#if defined(VOLMIRA_RECORDER)
        // Before the tick, on the frame the tick's own reads are made: a
        // trial's recording then reads positions on the same frames as the
        // ordinary plugin, which compare's world runs.
        trials::showTrialReadout();
#endif
        commands::commandTick(started.controlKey, started.landing.landing);
        game::wait(0);
    }
}
