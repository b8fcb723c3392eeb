#include "airstrips/airstrip_catalogue.h"

namespace airstrips {
namespace {

// Each row's numbers, written as double literals, convert to exactly the floats
// their float literals would give.
constinit Airstrip records[] = {
#define VOLMIRA_RUNWAY(id, startX, startY, startZ, endX, endY, endZ, sizeLimit)                    \
    {id, {startX, startY, startZ}, {endX, endY, endZ}, sizeLimit},
#include "airstrips/runways.def"
#undef VOLMIRA_RUNWAY
};

constinit Airstrip* const recordPointers[] = {
    &records[0], &records[1], &records[2], &records[3], &records[4],
    &records[5], &records[6], &records[7], &records[8],
};

} // namespace

constinit std::span<Airstrip* const> airstripCatalogue;

void buildAirstripCatalogue() { airstripCatalogue = recordPointers; }

} // namespace airstrips
