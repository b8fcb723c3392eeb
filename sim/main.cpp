// volmira-sim: runs the real plugin against the stand-in hook and a simulated world.

#include "sim/commands/command_line.h"

int main(int argc, char** argv) { return static_cast<int>(sim::runCommandLine(argc, argv)); }
