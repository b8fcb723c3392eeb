#pragma once
// The recorder build's trial setting: a line "trial=N" anywhere in Volmira.ini
// chooses the trial that the key, pressed on foot, starts. The control key is
// read from the file's start as ever; this reads the whole file from its start.

#include <cstdio>

namespace settings {

inline constexpr int noTrial = 0;

// N of the first line that reads "trial=N" (N decimal digits, then the line's
// end, spaces or a carriage return); noTrial when no line does, or the file is
// missing (null). A number past 9999 is no trial.
int readTrialNumber(std::FILE* configuration);

// The trial line of Volmira.ini, read afresh: the trial mode reads it at each
// press on foot, so that a player flies one trial after another, changing the
// line between them, without restarting the game's scripts.
int readTrial();

} // namespace settings
