#pragma once
// natives.trace: one tab-separated line per native call. Slots that carry an
// address are written as "ptr", since addresses change from run to run.

#include <string>

#include "host/native_call.h"

namespace host {

std::string traceLine(const NativeCall& call);

} // namespace host
