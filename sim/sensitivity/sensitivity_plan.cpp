#include "sim/sensitivity/sensitivity_plan.h"

#include "host/world/assumptions.h"

namespace sim {
namespace {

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
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        if (number.study.given) {
            const std::string name(number.name);
            study.push_back(varied(base, name, numberText(number.study.low), name + "-low"));
            study.push_back(varied(base, name, numberText(number.study.high), name + "-high"));
        }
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
