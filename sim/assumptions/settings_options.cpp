/*
 * Turns the parsed command-line settings into WorldSettings. The file is applied first, then each
 * --assume in order, then --fps, so a later source overrides an earlier one. Giving the same name
 * twice, or setting the frame rate both ways, is refused rather than letting one silently win.
 */
#include "sim/assumptions/settings_options.h"

#include "sim/checks/short_text.h"

#include <string>

namespace sim {

WorldSettings resolveSettings(const SettingsOptions& options) {
    WorldSettings settings;
    if (!options.file.empty()) {
        assumeFile(settings, options.file);
    }
    for (auto setting = options.assume.begin(); setting != options.assume.end(); ++setting) {
        // The last of two would win without a word.
        const std::string name = setting->substr(0, setting->find('='));
        // Each setting is compared with every earlier one, so "a=1" then "a=2" is refused at the
        // second.
        for (auto earlier = options.assume.begin(); earlier != setting; ++earlier) {
            if (earlier->substr(0, earlier->find('=')) == name) {
                throw SettingError("--assume " + shortText(oneLine(name)) +
                                   ": given more than once");
            }
        }
        // --fps is the frame rate by another name: either would win silently.
        if (options.framesPerSecond && name == world::frameRate.name) {
            throw SettingError("--fps and --assume " + name +
                               " both set the frame rate: give one of them");
        }
        assume(settings, *setting);
    }
    // --fps is applied last, after every --assume.
    if (options.framesPerSecond) {
        setFramesPerSecond(settings, *options.framesPerSecond);
    }
    return settings;
}

} // namespace sim
