/*
 * Finds the verdict whose word matches the name exactly, or gives nothing when no row matches.
 */
#include "sim/verdict/verdict.h"

namespace sim {

std::optional<Verdict> verdictNamed(std::string_view name) {
    for (const VerdictRow& row : verdictRows) {
        if (name == row.name) {
            return row.verdict;
        }
    }
    return std::nullopt;
}

} // namespace sim
