#include "runtime/script.h"

#include "commands/command_tick.h"
#include "game/script_clock.h"
#include "runtime/config.h"
#include "runtime/log.h"

#include <fstream>

#if defined(VOLMIRA_RECORDER)
#include "recorder/recording.h"
#endif

void scriptMain() {
    openLog();
#if defined(VOLMIRA_RECORDER)
    recorder::start();
#endif
    std::ifstream configuration("Volmira.ini");
    controlKey = readControlKey(configuration, controlKey);
    // Logged after the read so the line shows the key the ticks will poll.
    logRecord("before landing and change seat");
    logFormatted("control %i", controlKey);
    configuration.close();
    scriptLoop();
}

void scriptLoop() {
    for (;;) {
        commandTick();
        game::wait(0);
    }
}
