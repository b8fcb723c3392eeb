// The game's arithmetic helpers, in the single precision the game works in.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {

void installMathNatives() {
    answer(natives::VDIST2.hash, [](host::NativeCall& call) {
        call.returnFloat(distanceSquared(call.floatArg(0), call.floatArg(1), call.floatArg(2),
                                         call.floatArg(3), call.floatArg(4), call.floatArg(5)));
    });
    answer(natives::GET_HEADING_FROM_VECTOR_2D.hash, [](host::NativeCall& call) {
        call.returnFloat(static_cast<float>(headingFromVector(call.floatArg(0), call.floatArg(1))));
    });
}

} // namespace world
