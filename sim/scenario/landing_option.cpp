#include "sim/scenario/landing_option.h"

namespace sim {

ValueCheck landingName() {
    return {"default or guided", [](const std::string& value) {
                return value == defaultLanding || value == guidedLanding
                           ? std::string()
                           : "\"" + value + "\" is no landing; give default or guided";
            }};
}

std::optional<std::string> iniWithLanding(const std::optional<std::string>& ini,
                                          const std::string& landing) {
    if (landing != guidedLanding) {
        return ini;
    }
    std::string text = ini.value_or("");
    // The key is read first: a file without one reads as the key 0.
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        text = "0\n";
    }
    if (text.back() != '\n') {
        text += '\n';
    }
    return text + "landing=guided\n";
}

} // namespace sim
