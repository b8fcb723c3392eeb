#pragma once
// Whether the stand-in keeps every native call and script wait for
// recordedCalls and recordedWaits (stand_in.h): it does unless told otherwise.
// A run that neither writes nor watches the calls keeps none, as the lists
// would grow by a call's slots and a wait every frame. A header of its own, so
// that the many files reading stand_in.h are not compiled again for it.

namespace host {

void keepCalls(bool keep);

} // namespace host
