/*
 * Sorts the values it is given, then takes the middle one or averages the middle two.
 */
#include "sim/outputs/median.h"

#include <algorithm>

namespace sim {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace sim
