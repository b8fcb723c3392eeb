#include "sim/assumptions/settings_options.h"

namespace sim {

WorldSettings resolveSettings(const SettingsOptions& options) {
    WorldSettings settings;
    if (!options.file.empty()) {
        assumeFile(settings, options.file);
    }
    for (const std::string& setting : options.assume) {
        assume(settings, setting);
    }
    if (options.framesPerSecond) {
        setFramesPerSecond(settings, *options.framesPerSecond);
    }
    return settings;
}

} // namespace sim
