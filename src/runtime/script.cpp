#include "runtime/script.h"

#include "base/config.h"
#include "base/landing_choice.h"
#include "base/log.h"
#include "base/log_text.h"
#include "commands/command_tick.h"
#include "game/script_clock.h"
#include "platform/text_file.h"

#if defined(VOLMIRA_RECORDER)
#include "game/native_shapes.h"
#include "recorder/recording.h"
#include "trials/trial_readout.h"
#endif

namespace {

// A file that names no landing logs nothing more, so that it starts exactly as
// one that holds only the key.
void chooseLanding(std::FILE* configuration) {
    const LandingLine line = readLandingLine(configuration);
    chosenLanding = line.landing;
    if (!line.named) {
        return;
    }
    if (line.known) {
        logFormatted("landing %s", chosenLanding == Landing::guided ? "guided" : "default");
    } else {
        char shown[escapedLogTextSize(sizeof line.value)];
        escapeLogText(line.value, shown, sizeof shown);
        logFormatted("unknown landing %s: default landing", shown);
    }
}

} // namespace

void scriptMain() {
    openLog();
#if defined(VOLMIRA_RECORDER)
    recorder::start(recorder::catalogueFingerprint());
#endif
    std::FILE* configuration = platform::openTextForReading("Volmira.ini");
    controlKey = readControlKey(configuration, controlKey);
    // Logged after the read so the line shows the key the ticks will poll.
    logRecord("before landing and change seat");
    logFormatted("control %i", controlKey);
    chooseLanding(configuration);
    platform::closeFile(configuration);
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
        commands::commandTick(controlKey);
        game::wait(0);
    }
}
