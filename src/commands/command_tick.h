#pragma once

namespace commands {

// Runs once per frame: polls the control key, runs at most one command, and
// always ends with one run of the landing phase monitor. `controlKey` is the
// key the script loop read from the configuration.
void commandTick(int controlKey);

} // namespace commands
