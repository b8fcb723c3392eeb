#pragma once
// Every verdict on a landing, one row each, the only place a verdict's word is
// written: each row is X(Enumerator, name, wreck, meaning). The rows' order is
// the order of the sweep's table's columns; a wreck is a verdict on a contact
// that wrecked the plane. docs/sim.md lists the same verdicts (a test holds
// them together). A new verdict is a row here and a branch of the judge.

#include <optional>
#include <string_view>

// clang-format off
#define VOLMIRA_VERDICTS(X)                                                                       \
    X(Landed, "landed", false,                                                                    \
      "touched down on the runway within the limits and came to rest near the start point")      \
    X(Hard, "hard", false, "met the runway sinking faster than hardSink, and was not wrecked")    \
    X(Short, "short", false, "met the ground before the landing end, unwrecked")                  \
    X(OffRunway, "off-runway", false,                                                             \
      "met the ground beside the runway or beyond its overrun, unwrecked")                        \
    X(WreckedShort, "wrecked-short", true,                                                        \
      "was wrecked by its first contact, before the landing end")                                 \
    X(WreckedOffRunway, "wrecked-off-runway", true,                                               \
      "was wrecked by it beside the runway or beyond its overrun")                                \
    X(WreckedHard, "wrecked-hard", true, "was wrecked by it on the runway")                       \
    X(Belly, "belly", true, "met the runway with its gear not down")                              \
    X(NoTouchdown, "no-touchdown", false, "never met the ground after flying")                    \
    X(NotAtRest, "not-at-rest", false,                                                            \
      "touched down on the runway within the limits but did not come to rest near the start "     \
      "point")                                                                                    \
    X(NotStarted, "not-started", false, "its pilot was never sent anywhere")
// clang-format on

namespace sim {

enum class Verdict {
#define VOLMIRA_VERDICT_ENUMERATOR(Enumerator, name, wreck, meaning) Enumerator,
    VOLMIRA_VERDICTS(VOLMIRA_VERDICT_ENUMERATOR)
#undef VOLMIRA_VERDICT_ENUMERATOR
};

struct VerdictRow {
    Verdict verdict;
    const char* name;
    bool wreck;
    const char* meaning;
};

// The table, in the sweep's column order.
inline constexpr VerdictRow verdictRows[] = {
#define VOLMIRA_VERDICT_ROW(Enumerator, name, wreck, meaning)                                      \
    {Verdict::Enumerator, name, wreck, meaning},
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
