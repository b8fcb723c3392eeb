#pragma once
// Every verdict on a landing, one row each, the only place a verdict's word is
// written: each row is X(Enumerator, name, wreck, colour, meaning). The rows'
// order is the order of the sweep's table's columns; a wreck is a verdict on a
// contact that wrecked the plane; the colour is the verdict's in every picture. docs/sim.md lists
// the same verdicts (a test holds them together). A new verdict is a row here and a branch of the
// judge.

#include <optional>
#include <string_view>

// clang-format off
#define VOLMIRA_VERDICTS(X)                                                                       \
    X(Landed, "landed", false, "#2e9d4a",                                                         \
      "touched down on the runway within the limits and came to rest near the start point")      \
    X(Hard, "hard", false, "#f0a020",                                                             \
      "met the runway sinking faster than hardSink, and was not wrecked")                         \
    X(Crabbed, "crabbed", false, "#a8b83a",                                                       \
      "met the runway heading more than the sideslip limit off the runway's way, unwrecked")     \
    X(Short, "short", false, "#e8d030", "met the ground before the landing end, unwrecked")       \
    X(OffRunway, "off-runway", false, "#8a5cc0",                                                  \
      "met the ground past the landing end, farther from the centre line than the pass limit, "   \
      "unwrecked")                                                                                \
    X(Overrun, "overrun", false, "#a8743c",                                                       \
      "met the ground past the runway's far end, within the pass limit, unwrecked")               \
    X(WreckedShort, "wrecked-short", true, "#d23a2a",                                             \
      "was wrecked by its first contact, before the landing end")                                 \
    X(WreckedOffRunway, "wrecked-off-runway", true, "#8c1d1d",                                    \
      "was wrecked by it past the landing end, beyond the pass limit")                            \
    X(WreckedOverrun, "wrecked-overrun", true, "#5e3a1c",                                         \
      "was wrecked by it past the runway's far end, within the pass limit")                       \
    X(WreckedHard, "wrecked-hard", true, "#e0701b", "was wrecked by it on the runway")            \
    X(Belly, "belly", true, "#c03c9c", "met the runway with its gear not down")                   \
    X(NoTouchdown, "no-touchdown", false, "#4a78c8", "never met the ground after flying")         \
    X(NotAtRest, "not-at-rest", false, "#40b0c0",                                                 \
      "touched down on the runway within the limits but did not come to rest near the start "     \
      "point")                                                                                    \
    X(NotStarted, "not-started", false, "#999999", "its pilot was never sent anywhere")
// clang-format on

namespace sim {

enum class Verdict {
#define VOLMIRA_VERDICT_ENUMERATOR(Enumerator, name, wreck, colour, meaning) Enumerator,
    VOLMIRA_VERDICTS(VOLMIRA_VERDICT_ENUMERATOR)
#undef VOLMIRA_VERDICT_ENUMERATOR
};

struct VerdictRow {
    Verdict verdict;
    const char* name;
    bool wreck;
    const char* colour;
    const char* meaning;
};

// The table, in the sweep's column order.
inline constexpr VerdictRow verdictRows[] = {
#define VOLMIRA_VERDICT_ROW(Enumerator, name, wreck, colour, meaning)                              \
    {Verdict::Enumerator, name, wreck, colour, meaning},
    VOLMIRA_VERDICTS(VOLMIRA_VERDICT_ROW)
#undef VOLMIRA_VERDICT_ROW
};

constexpr const VerdictRow& verdictRow(Verdict verdict) {
    return verdictRows[static_cast<int>(verdict)];
}
constexpr const char* verdictName(Verdict verdict) { return verdictRow(verdict).name; }
// The verdict a word names, as summary.json and scorecard.json write it.
std::optional<Verdict> verdictNamed(std::string_view name);

} // namespace sim
