// An assumptions file or an --assume argument as anyone may write it: any
// bytes at all. The reader must never crash; it either refuses with one line or
// takes settings that are all within their ranges and that read back the same.

#include "sim/assumptions/world_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

void checkTaken(const sim::WorldSettings& settings) {
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        const double value = settings.definition.assumptions.*number.field;
        if (!(value >= number.lowest && value <= number.highest)) {
            fail("taken out of range", std::string(number.name));
        }
    }
    if (settings.definition.framesPerSecond < world::frameRate.lowest ||
        settings.definition.framesPerSecond > world::frameRate.highest) {
        fail("frame rate taken out of range", std::to_string(settings.definition.framesPerSecond));
    }
    sim::WorldSettings readBack;
    sim::assumeJson(readBack, sim::describeSettings(settings.definition).dump(), "described");
    if (sim::describeSettings(readBack.definition) != sim::describeSettings(settings.definition)) {
        fail("read back differently", sim::describeSettings(settings.definition).dump());
    }
}

void checkRefusal(const sim::SettingError& error, const std::string& input) {
    const std::string message = error.what();
    if (message.find('\n') != std::string::npos) {
        fail("refusal of more than one line", message);
    }
    // Short, whatever the input, and in our words, never the JSON library's
    // (a refusal quoting the input may of course repeat what the input says).
    if (message.size() > 600) {
        fail("refusal longer than 600 bytes", message);
    }
    if (message.find("json.exception") != std::string::npos &&
        input.find("json.exception") == std::string::npos) {
        fail("refusal in the library's words", message);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    sim::WorldSettings fromFile;
    try {
        sim::assumeJson(fromFile, text, "fuzz.json");
        checkTaken(fromFile);
    } catch (const sim::SettingError& error) {
        checkRefusal(error, text);
    }
    sim::WorldSettings fromArgument;
    try {
        sim::assume(fromArgument, text);
        checkTaken(fromArgument);
    } catch (const sim::SettingError& error) {
        checkRefusal(error, text);
    }
    return 0;
}
