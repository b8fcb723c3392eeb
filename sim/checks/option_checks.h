#pragma once
// Checks of command-line values made before the parser converts them: an empty
// value would quietly stand for a default or the working folder, and the
// parser's own conversion wraps "-1" round to 2^64 - 1 and reads "1e23" as an
// integer.

#include <cstdint>
#include <functional>
#include <string>

namespace sim {

struct ValueCheck {
    std::string name; // what the value must be
    // Why `value` is refused, or empty when it is taken.
    std::function<std::string(const std::string& value)> refusal;
};

// Refuses an empty value.
ValueCheck notEmpty();
// A whole number from `lowest` to `highest`, in decimal digits only.
ValueCheck wholeNumber(std::uint64_t lowest, std::uint64_t highest);
// A finite decimal number above 0 and at most `highest`.
ValueCheck positiveUpTo(double highest);
// K/N, whole numbers with 1 <= K <= N <= `highest`: the Kth of N shards.
ValueCheck shardSpelling(std::uint64_t highest);

} // namespace sim
