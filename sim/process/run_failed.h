#pragma once
// A run inside a sweep, a study or a calibration that did not finish (it
// threw, crashed or could not start): the command stops with exit status 4
// naming it, and scores nothing, rather than count it as a verdict or an error.

#include <stdexcept>

namespace sim {

struct RunFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace sim
