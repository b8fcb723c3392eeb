#include "runtime/script.h"

#include "commands/command_tick.h"
#include "platform/hook.h"
#include "runtime/config.h"
#include "runtime/log.h"

#include <fstream>

void scriptMain() {
    openLog();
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
        scriptWait(0);
    }
}
