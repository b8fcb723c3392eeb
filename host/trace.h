#pragma once
// natives.trace: one tab-separated line per native call. Slots that carry an
// address are written as "ptr", since addresses change from run to run.

#include "host/native_call.h"

#include <string>

namespace host {

std::string traceLine(const NativeCall& call);

} // namespace host
