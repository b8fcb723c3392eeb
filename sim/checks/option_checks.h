#pragma once
// Checks of command-line values made before CLI11 converts them: an empty
// value would quietly stand for a default or the working folder, and CLI11's
// own conversion wraps "-1" round to 2^64 - 1 and reads "1e23" as an integer.

#include <CLI/CLI.hpp>
#include <cstdint>

namespace sim {

// Refuses an empty value.
CLI::Validator notEmpty();
// A whole number from `lowest` to `highest`, in decimal digits only.
CLI::Validator wholeNumber(std::uint64_t lowest, std::uint64_t highest);
// A finite decimal number above 0 and at most `highest`.
CLI::Validator positiveUpTo(double highest);

} // namespace sim
