#pragma once
// The script's stackful fibre. One at a time: the stand-in runs one script.

namespace host {

using FiberEntry = void (*)();

// Replaces any previous fibre with a fresh one that will run `entry`.
void createScriptFiber(FiberEntry entry);
// Runs the script until it yields; called on the host's own stack.
void resumeScriptFiber();
// Gives control back to the host; called on the script fibre.
void yieldToHost();

} // namespace host
