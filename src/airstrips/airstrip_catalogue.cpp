#include "airstrips/airstrip_catalogue.h"

#include "airstrips/runway_count.h"

#include <array>
#include <cstddef>
#include <utility>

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

static_assert(std::size(records) == runwayCount);

template <std::size_t... row>
constexpr std::array<Airstrip*, sizeof...(row)> pointersTo(std::index_sequence<row...>) {
    return {&records[row]...};
}

// One pointer a row of runways.def, made by the compiler.
constinit const std::array<Airstrip*, runwayCount> recordPointers =
    pointersTo(std::make_index_sequence<runwayCount>{});

} // namespace

constinit std::span<Airstrip* const> airstripCatalogue;

void buildAirstripCatalogue() { airstripCatalogue = recordPointers; }

} // namespace airstrips
