#pragma once
// How a run ended, one row each, the only place its word is written:
// X(Enumerator, name, told, meaning), `name` as summary.json writes it under
// "ended", `told` as the terminal says what ended it.

#include <optional>
#include <string_view>

// clang-format off
#define VOLMIRA_RUN_ENDS(X)                                                                       \
    X(Time, "time", "time", "the scenario's seconds ran out")                                    \
    X(Until, "until", "the stop rule", "the scenario's stop rule was met")                       \
    X(Wrecked, "wrecked", "a wreck", "the stop rule's vehicle was wrecked")                      \
    X(OffRunway, "off-runway", "a touchdown off the runway",                                     \
      "the stop rule's vehicle first touched down off the runway it was being landed at")
// clang-format on

namespace sim {

enum class RunEnd {
#define VOLMIRA_RUN_END_ENUMERATOR(Enumerator, name, told, meaning) Enumerator,
    VOLMIRA_RUN_ENDS(VOLMIRA_RUN_END_ENUMERATOR)
#undef VOLMIRA_RUN_END_ENUMERATOR
};

struct RunEndRow {
    RunEnd end;
    const char* name;
    const char* told;
    const char* meaning;
};

inline constexpr RunEndRow runEndRows[] = {
#define VOLMIRA_RUN_END_ROW(Enumerator, name, told, meaning)                                       \
    {RunEnd::Enumerator, name, told, meaning},
    VOLMIRA_RUN_ENDS(VOLMIRA_RUN_END_ROW)
#undef VOLMIRA_RUN_END_ROW
};

constexpr const RunEndRow& runEndRow(RunEnd end) { return runEndRows[static_cast<int>(end)]; }

constexpr std::optional<RunEnd> runEndNamed(std::string_view name) {
    for (const RunEndRow& row : runEndRows) {
        if (name == row.name) {
            return row.end;
        }
    }
    return std::nullopt;
}

} // namespace sim
