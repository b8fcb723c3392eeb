/*
 * Installs the world's native handlers one concern after another, while answer records each hash
 * in installation order for answeredNatives.
 */
#include "host/world/natives.h"

#include "host/stand_in.h"
#include "host/world/native_handlers.h"

namespace world {
namespace {

std::vector<std::uint64_t> answered;

} // namespace

void answer(std::uint64_t hash, std::function<void(host::NativeCall&)> handler) {
    answered.push_back(hash);
    host::setNativeHandler(hash, std::move(handler));
}

void installNatives(World& world) {
    // The list is cleared first, so installing again starts it afresh instead of appending to it.
    answered.clear();
    // The stand-in's clock keeps the world's time.
    host::setFramesPerSecond(world.definition().framesPerSecond);
    installEntityNatives(world);
    installSeatNatives(world);
    installTaskNatives(world);
    installModelNatives(world);
    installInputNatives(world);
    installScreenNatives(world);
    installMathNatives();
    installFlightControlNatives(world);
    installTrialNatives(world);
}

// Returns a copy, so callers cannot alter the record.
std::vector<std::uint64_t> answeredNatives() { return answered; }

} // namespace world
