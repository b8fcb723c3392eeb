#include "sim/sensitivity/sensitivity_plan.h"

#include <iterator>

namespace sim {
namespace {

// The plausible range of each guess that moves a landing; docs/sim.md gives
// the reason for each.
struct Range {
    const char* name;
    double low;
    double high;
};

constexpr Range ranges[] = {
    {"planeVerticalResponse", 0.25, 4.0},
    {"planeHeightGain", 0.2, 0.8},
    {"planeClimbShare", 0.1, 0.25},
    {"planeDescentShare", 0.1, 0.3},
    {"planeMinimumSpeedShare", 0.3, 0.5},
    {"planeMaxTurnRate", 15.0, 45.0},
    {"planeLineLookahead", 100.0, 500.0},
    {"planeSettleShare", 0.4, 0.8},
    {"planeSettleBelow", 0.5, 5.0},
    {"attitudeRecovery", 0.25, 3.0},
    {"taxiBraking", 1.5, 5.0},
    {"wreckSink", 3.05, 4.6},
    {"wreckBank", 8.0, 20.0},
    {"runwaySurfaceShift", -1.3, 1.3},
    {"runwayHalfWidth", 25.0, 55.0},
    {"runwayOverrun", 0.0, 240.0},
};

constexpr int frameRates[] = {30, 60, 144};

StudySetting varied(const WorldSettings& base, const std::string& name, const std::string& value,
                    const std::string& label) {
    StudySetting setting{name, label, value, base};
    assume(setting.settings, name + "=" + value);
    return setting;
}

} // namespace

std::vector<StudySetting> planStudy(const WorldSettings& base) {
    std::vector<StudySetting> study{{"base", "base", "", base}};
    for (const Range& range : ranges) {
        study.push_back(
            varied(base, range.name, numberText(range.low), std::string(range.name) + "-low"));
        study.push_back(
            varied(base, range.name, numberText(range.high), std::string(range.name) + "-high"));
    }
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        const int inBase = reading.get(base.assumptions);
        for (std::size_t i = 0; i < reading.values.size(); ++i) {
            if (static_cast<int>(i) != inBase) {
                const std::string value(reading.values[i]);
                study.push_back(varied(base, std::string(reading.name), value,
                                       std::string(reading.name) + "-" + value));
            }
        }
    }
    for (const int frames : frameRates) {
        if (frames != base.framesPerSecond) {
            const std::string value = std::to_string(frames);
            study.push_back(varied(base, "framesPerSecond", value, "framesPerSecond-" + value));
        }
    }
    return study;
}

} // namespace sim
