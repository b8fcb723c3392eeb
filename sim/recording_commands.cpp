/*
 * Registers the compare and calibrate subcommands on a CLI11 app and binds their arguments into
 * one Options object. That object is shared by the parser and both returned callbacks, so run
 * reads exactly what parsing stored. run dispatches to compareOne or calibrateAll. Each checks its
 * output folder first, then turns the recording errors its command throws into an InputError
 * naming the file.
 */
#include "sim/recording_commands.h"

#include "sim/assumptions/settings_options.h"
#include "sim/calibrate/calibrate.h"
#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/compare/compare.h"
#include "sim/flight/recorded_start.h"
#include "sim/recording/recording_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sim {
namespace {

struct Options {
    CLI::App* compare = nullptr;
    std::filesystem::path compareFile;
    std::filesystem::path compareOut;
    SettingsOptions compareSettings;
    CLI::App* calibrate = nullptr;
    std::vector<std::filesystem::path> calibrateFiles;
    std::filesystem::path calibrateOut;
};

// One line, as every refusal, printed where every refusal is.
[[noreturn]] void refuseRecording(const std::filesystem::path& file, const std::string& why) {
    // Uses the path as given on the command line, where RecordingError::naming uses shortPath.
    throw InputError(file.string() + ": refused: " + why);
}

int compareOne(const Options& options) {
    // Settings are resolved and the output folder checked before the recording is opened.
    const WorldSettings settings = resolveSettings(options.compareSettings);
    checkOutputFolder(options.compareOut);
    try {
        // Only whether a frames-per-second option was given is passed, not its value.
        return compareRecording(options.compareFile, std::filesystem::absolute(options.compareOut),
                                settings, options.compareSettings.framesPerSecond.has_value(),
                                options.compareSettings.file);
    } catch (const RecordingError& error) {
        refuseRecording(options.compareFile, error.what());
    } catch (const StartError& error) {
        refuseRecording(options.compareFile, error.what());
    }
}

int calibrateAll(const Options& options) {
    checkOutputFolder(options.calibrateOut);
    try {
        return calibrateRecordings(options.calibrateFiles,
                                   std::filesystem::absolute(options.calibrateOut));
    } catch (const RefusedRecording& error) {
        refuseRecording(error.file, error.what());
    }
}

} // namespace

RecordingCommands addRecordingCommands(CLI::App& app) {
    // Held by shared_ptr because both lambdas outlive this function and must see what parsing
    // filled in.
    auto options = std::make_shared<Options>();
    options->compare =
        app.add_subcommand("compare", "hold a recording against the world flown from its start");
    options->compare->add_option("RECORDING", options->compareFile, "the recording (Volmira.vrec)")
        ->required()
        ->check(notEmpty());
    options->compare
        ->add_option("--out", options->compareOut, "the folder to write the outputs into")
        ->required()
        ->check(notEmpty());
    addSettingsOptions(*options->compare, options->compareSettings);

    options->calibrate = app.add_subcommand(
        "calibrate", "fit the world's landing guesses to recordings from the game");
    options->calibrate
        ->add_option("RECORDINGS", options->calibrateFiles, "the recordings (Volmira.vrec)")
        ->required()
        ->check(notEmpty());
    options->calibrate
        ->add_option("--out", options->calibrateOut, "the folder to write the outputs into")
        ->required()
        ->check(notEmpty());

    // chosen is true when either subcommand was parsed. run assumes one was, and goes to calibrate
    // whenever compare was not.
    return {[options] { return options->compare->parsed() || options->calibrate->parsed(); },
            [options] {
                return options->compare->parsed() ? compareOne(*options) : calibrateAll(*options);
            }};
}

} // namespace sim
