/*
 * Builds the two name-keyed tables from the macro lists in assumptions.h, one row per number or
 * reading, and hands them out as spans.
 */
#include "host/world/assumptions.h"

namespace world {
namespace {

// Each row carries a member pointer, so whoever sets a value by name writes it into any
// Assumptions object.
constexpr NumberAssumption numbers[] = {
#define VOLMIRA_NUMBER_ROW(name, value, lowest, highest, study, fit)                               \
    {#name, value, lowest, highest, &Assumptions::name, study, fit},
    VOLMIRA_WORLD_NUMBERS(VOLMIRA_NUMBER_ROW)
#undef VOLMIRA_NUMBER_ROW
};

// The int a getter returns and a setter takes is the enum's position: 0 for the default reading, 1
// for the other, matching the order of `values`.
constexpr ReadingAssumption readings[] = {
#define VOLMIRA_READING_ROW(name, Type, first, second)                                             \
    {#name,                                                                                        \
     {#first, #second},                                                                            \
     [](const Assumptions& assumptions) { return static_cast<int>(assumptions.name); },            \
     [](Assumptions& assumptions, int value) { assumptions.name = static_cast<Type>(value); }},
    VOLMIRA_WORLD_READINGS(VOLMIRA_READING_ROW)
#undef VOLMIRA_READING_ROW
};

} // namespace

std::span<const NumberAssumption> numberAssumptions() { return numbers; }

std::span<const ReadingAssumption> readingAssumptions() { return readings; }

} // namespace world
