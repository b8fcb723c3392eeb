/*
 * Reads Volmira.ini once into a Settings value and writes its choices to the log. Both readers
 * share one open file and its position: the key is read from the start, then the landing line from
 * wherever the key's read stopped.
 */
#include "settings/settings.h"

#include "base/log.h"
#include "base/log_text.h"
#include "platform/text_file.h"
#include "settings/control_key.h"

#include <cstdio>

namespace settings {

Settings readSettings(int lastKey) {
    Settings read;
    std::FILE* file = platform::openTextForReading(platform::settingsFileName);
    read.controlKey = readControlKey(file, lastKey);
    // Must follow the key's read, because this read begins where that one stopped.
    read.landing = readLandingLine(file);
    platform::closeFile(file);
    return read;
}

void logSettings(const Settings& read) {
    logFormatted("control %i", read.controlKey);
    const LandingLine& line = read.landing;
    if (!line.named) {
        return;
    }
    if (line.known) {
        logFormatted("landing %s", autopilot::landingModeName(line.landing));
    } else {
        // The value is the player's text: a control byte in it would break
        // the log's lines.
        char shown[escapedLogTextSize(sizeof line.value)];
        escapeLogText(line.value, shown, sizeof shown);
        logFormatted("unknown landing %s: default landing", shown);
    }
}

} // namespace settings
