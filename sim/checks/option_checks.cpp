/*
 * Builds the ValueCheck objects given to the command-line options. Each pairs a text naming what
 * is wanted with a lambda that gives the refusal, or an empty string when the value is taken. The
 * name is built once, when the check is made, and captured by value, so every refusal repeats it.
 * shardSpelling reuses wholeNumber for each half of K/N.
 */
#include "sim/checks/option_checks.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace sim {

ValueCheck notEmpty() {
    return {"not empty", [](const std::string& value) {
                return value.empty() ? std::string("empty; give a value") : std::string();
            }};
}

ValueCheck wholeNumber(std::uint64_t lowest, std::uint64_t highest) {
    const std::string range =
        "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    return {range, [lowest, highest, range](const std::string& value) {
                std::uint64_t number = 0;
                const char* end = value.data() + value.size();
                const auto read = std::from_chars(value.data(), end, number);
                // The digits test refuses what from_chars alone would pass or misread: a sign, a
                // space or an empty value, so "-1" is refused here rather than wrapped. from_chars
                // then refuses a number past 2^64 - 1 as out of range.
                const bool digits =
                    !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
                if (!digits || read.ec != std::errc() || read.ptr != end || number < lowest ||
                    number > highest) {
                    return "\"" + value + "\" is not " + range;
                }
                return std::string();
            }};
}

ValueCheck shardSpelling(std::uint64_t highest) {
    const std::string form = "K/N, whole numbers with 1 <= K <= N <= " + std::to_string(highest);
    const ValueCheck count = wholeNumber(1, highest);
    return {form, [count, form](const std::string& value) {
                const std::size_t slash = value.find('/');
                if (slash == std::string::npos) {
                    return "\"" + value + "\" is not " + form;
                }
                const std::string number = value.substr(0, slash);
                const std::string shards = value.substr(slash + 1);
                // Both halves pass the count check first, so stoull only gets digits in range and
                // cannot throw. "0/4" fails on K, "3/2" fails because K > N, and "1/2/3" fails
                // because "2/3" is no number.
                if (!count.refusal(number).empty() || !count.refusal(shards).empty() ||
                    std::stoull(number) > std::stoull(shards)) {
                    return "\"" + value + "\" is not " + form;
                }
                return std::string();
            }};
}

ValueCheck positiveUpTo(double highest) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.0f", highest);
    const std::string range = std::string("a number above 0 and at most ") + limit;
    return {range, [highest, range](const std::string& value) {
                double number = 0.0;
                const char* end = value.data() + value.size();
                const auto read = std::from_chars(value.data(), end, number);
                if (value.empty() || read.ec != std::errc() || read.ptr != end ||
                    !(number > 0.0 && number <= highest)) {
                    return "\"" + value + "\" is not " + range;
                }
                return std::string();
            }};
}

} // namespace sim
