// Bad command lines and files: each ends in one line naming what is wrong and
// a documented exit status, before the first frame, with nothing written.

#include "sim/outputs/run_folder.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Ended;
using testing_support::runVolmiraSim;

const char* const usable = R"({ "seconds": 1 })";
// A key of a megabyte: the refusal names it shortened.
const std::string hugeKeyScenario =
    R"({ "seconds": 1, ")" + std::string(1 << 20, 'k') + R"(": 0 })";

// What a row makes in the test's folder before the command runs: besides the
// files every row has, a player's report (report/ with a recording, a copy of
// it in report/world/, its Volmira.ini and Volmira.log, an assumptions.json of
// the user's and the user's notes in report/runs/), an out/ another command
// is writing into, a ground grid far too large, a run to draw beside whose
// summary.json is a byte past the most that is read of one.
// An out/sub another command is writing into, or an out whose .volmira-sim is
// a link to the user's file.
enum class Setup {
    Nothing,
    UnreadableScenario,
    ReadOnlyOut,
    PlayersReport,
    OutInUse,
    InnerOutInUse,
    ClaimFileALink,
    HugeGround,
    BesideSummaryTooLarge
};

struct Row {
    const char* name;
    // "{dir}" stands for the test's folder; a scenario.json that can be used,
    // a file named file, a folder named folder holding an assumptions.json
    // that can be used, a text.vrec and a pipe named fifo are there.
    // "{recordings}" for the regression recordings of the source tree.
    std::vector<std::string> arguments;
    sim::ExitStatus status;
    const char* message;
    Setup setup = Setup::Nothing;
    std::string scenario = usable;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

using testing_support::contentsOf;

// The superuser reads and writes whatever the permissions say.
bool permissionsHold(const fs::path& unreadable, const fs::path& readOnly) {
    if (!unreadable.empty() && std::ifstream(unreadable).is_open()) {
        return false;
    }
    if (!readOnly.empty()) {
        std::FILE* probe = std::fopen((readOnly / "probe").string().c_str(), "wb");
        if (probe != nullptr) {
            std::fclose(probe);
            fs::remove(readOnly / "probe");
            return false;
        }
    }
    return true;
}

// `text` with "{dir}" and "{recordings}" put in, once each.
std::string expanded(std::string text, const fs::path& dir) {
    if (const std::size_t at = text.find("{dir}"); at != std::string::npos) {
        text.replace(at, 5, dir.string());
    }
    if (const std::size_t at = text.find("{recordings}"); at != std::string::npos) {
        text.replace(at, 12, VOLMIRA_SOURCE_DIR "/tests/recordings");
    }
    return text;
}

class CommandLineTest : public testing_support::PluginTest,
                        public testing::WithParamInterface<Row> {};

TEST_P(CommandLineTest, RefusesWithOneLineAndItsStatusAndWritesNothing) {
    const Row& row = GetParam();
    writeFile("scenario.json", row.scenario);
    writeFile("file", "a file, not a folder\n");
    writeFile("text.vrec", "not a recording\n");
    fs::create_directory(workDirectory / "folder");
    writeFile("folder/assumptions.json", "{}\n");
    ASSERT_EQ(mkfifo((workDirectory / "fifo").c_str(), 0600), 0);
    std::optional<sim::FolderClaim> held;
    if (row.setup == Setup::PlayersReport) {
        fs::create_directory(workDirectory / "report");
        fs::copy_file(VOLMIRA_SOURCE_DIR "/tests/recordings/defaults.vrec",
                      workDirectory / "report/Volmira.vrec");
        writeFile("report/Volmira.ini", "51\n");
        writeFile("report/Volmira.log", "the player's log\n");
        writeFile("report/assumptions.json", "{}\n");
        fs::create_directory(workDirectory / "report/world");
        fs::copy_file(workDirectory / "report/Volmira.vrec",
                      workDirectory / "report/world/Volmira.vrec");
        fs::create_directory(workDirectory / "report/runs");
        writeFile("report/runs/notes.txt", "the player's notes\n");
    } else if (row.setup == Setup::OutInUse) {
        held.emplace(sim::claimOutputFolder(workDirectory / "out", "sweep", {}, {}));
    } else if (row.setup == Setup::InnerOutInUse) {
        held.emplace(sim::claimOutputFolder(workDirectory / "out/sub", "run", {}, {}));
    } else if (row.setup == Setup::ClaimFileALink) {
        fs::create_directory(workDirectory / "out");
        fs::create_symlink(workDirectory / "file", workDirectory / "out/.volmira-sim");
    } else if (row.setup == Setup::HugeGround) {
        writeFile("ground.txt", "origin 0 0\nspacing 1\nsize 5000 5000\n");
    } else if (row.setup == Setup::BesideSummaryTooLarge) {
        // Sound JSON padded with spaces: refused for its size alone.
        fs::create_directory(workDirectory / "beside");
        writeFile("beside/Volmira.log", "landing default\n");
        writeFile("beside/track.csv", "time,id,x,y,z,heading,speed\n0.0,plane,0,0,500,0,50\n"
                                      "0.1,plane,0,5,500,0,50\n");
        std::string summary = R"({ "entities": { "plane": { "flight": {} } } })";
        summary.resize((std::size_t{16} << 20) + 1, ' ');
        writeFile("beside/summary.json", summary);
    } else if (row.setup == Setup::UnreadableScenario) {
        fs::permissions(workDirectory / "scenario.json", fs::perms::none);
        if (!permissionsHold(workDirectory / "scenario.json", {})) {
            GTEST_SKIP() << "this user reads files whatever their permissions";
        }
    } else if (row.setup == Setup::ReadOnlyOut) {
        fs::create_directory(workDirectory / "out");
        fs::permissions(workDirectory / "out", fs::perms::owner_read | fs::perms::owner_exec);
        if (!permissionsHold({}, workDirectory / "out")) {
            GTEST_SKIP() << "this user writes folders whatever their permissions";
        }
    }
    std::vector<std::string> arguments;
    for (const std::string& argument : row.arguments) {
        arguments.push_back(expanded(argument, workDirectory));
    }
    const auto before = contentsOf(workDirectory);

    const Ended ended = runVolmiraSim(arguments);

    EXPECT_EQ(ended.status, row.status);
    EXPECT_TRUE(ended.said.starts_with("volmira-sim: ")) << ended.said;
    EXPECT_NE(ended.said.find(expanded(row.message, workDirectory)), std::string::npos)
        << ended.said;
    EXPECT_EQ(std::count(ended.said.begin(), ended.said.end(), '\n'), 1) << ended.said;
    EXPECT_LE(ended.said.size(), 1024U) << ended.said.substr(0, 2000);
    EXPECT_EQ(ended.said.find("exception"), std::string::npos) << ended.said;
    EXPECT_EQ(contentsOf(workDirectory), before);
}

constexpr sim::ExitStatus refused = sim::ExitStatus::badInput;

const Row rows[] = {
    // There is no default command.
    {"NoCommand", {}, refused, "volmira-sim: A subcommand is required (see volmira-sim --help)"},
    {"UnknownCommand",
     {"bogus"},
     refused,
     "volmira-sim: unknown command \"bogus\"; the commands are run, replay, sweep, sensitivity, "
     "band, soak, compare, calibrate"},
    {"UnknownOptionBeforeTheScenario", {"run", "--bogus"}, refused, "unknown option --bogus"},
    {"UnknownOptionAfterTheRest",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--bogus=1"},
     refused,
     "unknown option --bogus=1 (see volmira-sim run --help)"},
    {"UnknownTopLevelOption", {"--bogus"}, refused, "unknown option --bogus"},
    {"ScenarioMissing",
     {"run", "{dir}/absent.json", "--out", "{dir}/out"},
     refused,
     "absent.json: no such file"},
    {"ScenarioIsAFolder",
     {"run", "{dir}/folder", "--out", "{dir}/out"},
     refused,
     "folder: is a folder, not a file"},
    {"ScenarioUnreadable",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: cannot be read: Permission denied",
     Setup::UnreadableScenario},
    {"ScenarioWithAnUnknownKey",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: vehicle: unknown key",
     Setup::Nothing,
     R"({ "seconds": 10, "vehicle": [] })"},
    {"ScenarioSecondsBeyondADouble",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: seconds: out of range: 1e400",
     Setup::Nothing,
     R"({ "seconds": 1e400 })"},
    {"ScenarioLongerThanADay",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: seconds: at most 86400 (a simulated day)",
     Setup::Nothing,
     R"({ "seconds": 100000 })"},
    {"OutEmpty",
     {"run", "{dir}/scenario.json", "--out", ""},
     refused,
     "volmira-sim: --out: empty; give a value"},
    {"OutIsAFile",
     {"run", "{dir}/scenario.json", "--out", "{dir}/file"},
     refused,
     "file: is a file, not a folder"},
    {"OutUnderAFile",
     {"run", "{dir}/scenario.json", "--out", "{dir}/file/out"},
     refused,
     "file/out: cannot be created: "},
    {"OutReadOnly",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "out: cannot be written: Permission denied",
     Setup::ReadOnlyOut},
    // Linux's /proc takes no new file, whoever asks.
    {"OutCannotBeCreated",
     {"run", "{dir}/scenario.json", "--out", "/proc/volmira-out"},
     refused,
     "/proc/volmira-out: cannot be created in /proc: "},
    // The plugin reads the first landing line: another after it would fly the ini's.
    {"RunLandingAgainstTheScenariosIni",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--landing", "guided"},
     refused,
     R"(the scenario's ini chooses the default landing ("landing=default"), --landing guided: )"
     "give one or the other",
     Setup::Nothing,
     R"({ "seconds": 1, "ini": "51\nlanding=default\n" })"},
    // scenario.json stands in for an assumptions.json a guided sweep wrote.
    {"SweepLandingAgainstItsAssumptions",
     {"sweep", "--out", "{dir}/out", "--assumptions", "{dir}/scenario.json", "--landing",
      "default"},
     refused,
     "scenario.json was flown with the guided landing, --landing default: give one or the other",
     Setup::Nothing,
     R"({ "landing": "guided" })"},
    {"AssumptionsNamingNoLanding",
     {"band", "--out", "{dir}/out", "--assumptions", "{dir}/scenario.json"},
     refused,
     R"(scenario.json: landing: "gentle" is no landing; give default or guided)",
     Setup::Nothing,
     R"({ "landing": "gentle" })"},
    {"RecordIntoAFolder",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/folder"},
     refused,
     "folder: is a folder, not a file"},
    {"RecordUnderAFile",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/file/deeper/a.vrec"},
     refused,
     "file/deeper/a.vrec: its folder "},
    {"RecordWhereNothingCanBeWritten",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "/proc/a.vrec"},
     refused,
     "/proc/a.vrec: cannot be written: "},
    // Linux will not write a program while it runs: the system's own reason,
    // not a generic one.
    {"RecordOverARunningProgram",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "/proc/self/exe"},
     refused,
     "/proc/self/exe: cannot be written: Text file busy"},
    {"PluginMissing",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--plugin", "{dir}/absent.so"},
     refused,
     "absent.so: no such file"},
    {"PluginThatIsNoModule",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--plugin", "{dir}/file"},
     sim::ExitStatus::pluginNotLoaded,
     "file: cannot be loaded: "},
    {"ReplayPluginThatIsNoModule",
     {"replay", "{recordings}/defaults.vrec", "--out", "{dir}/out", "--plugin", "{dir}/file"},
     sim::ExitStatus::pluginNotLoaded,
     "file: cannot be loaded: "},
    {"RecordingMissing",
     {"replay", "{dir}/absent.vrec", "--out", "{dir}/out"},
     refused,
     "absent.vrec: no such file"},
    {"RecordingIsAFolder",
     {"replay", "{dir}/folder", "--out", "{dir}/out"},
     refused,
     "folder: is a folder, not a file"},
    {"RecordingOfAnotherKind",
     {"replay", "{dir}/text.vrec", "--out", "{dir}/out"},
     refused,
     "text.vrec: refused: not a Volmira recording"},
    {"ReplayOutIsAFile",
     {"replay", "{recordings}/takeover.vrec", "--out", "{dir}/file"},
     refused,
     "file: is a file, not a folder"},
    {"SweepOutIsAFile", {"sweep", "--out", "{dir}/file"}, refused, "file: is a file, not a folder"},
    {"SweepUnknownModel",
     {"sweep", "--out", "{dir}/out", "--model", "zeppelin"},
     refused,
     "--model: no plane model named \"zeppelin\"; the plane models are airliner, "
     "alkonost, alphaz1, avenger, avenger2, besra, bombushka, cargoplane, cuban800, "
     "dodo, duster, fighter, giant, howard, hydra, jet, jumbo, lazer, luxor, luxor2, "
     "mammatus, microlight, miljet, mogul, molotok, nimbus, nokota, pyro, rogue, "
     "seabreeze, shamal, starling, strikeforce, stunt, titan, trainer, tula, velum, "
     "velum2, vestra, volatol"},
    {"SoakOutIsAFile",
     {"soak", "--seconds", "1", "--out", "{dir}/file"},
     refused,
     "file: is a file, not a folder"},
    // Inputs are never written over: an --out that holds one is refused, and
    // so is one holding a file of the names a command writes that no such
    // command wrote.
    {"ReplayIntoThePlayersReport",
     {"replay", "{dir}/report/Volmira.vrec", "--out", "{dir}/report"},
     refused,
     "report: holds {dir}/report/Volmira.vrec, which this command reads and would write over",
     Setup::PlayersReport},
    {"CompareWithItsRecordingInTheWorldsFolder",
     {"compare", "{dir}/report/world/Volmira.vrec", "--out", "{dir}/report"},
     refused,
     "report: holds {dir}/report/world/Volmira.vrec, which this command reads and would write "
     "over",
     Setup::PlayersReport},
    {"SweepOverItsOwnAssumptions",
     {"sweep", "--out", "{dir}/report", "--assumptions", "{dir}/report/assumptions.json"},
     refused,
     "report: holds {dir}/report/assumptions.json, which this command reads and would write over",
     Setup::PlayersReport},
    {"ReplayOverAPlayersLog",
     {"replay", "{recordings}/defaults.vrec", "--out", "{dir}/report"},
     refused,
     "report/Volmira.ini: not written by volmira-sim replay, which would write over it",
     Setup::PlayersReport},
    {"SweepOverAnotherCommandsRuns",
     {"sweep", "--out", "{dir}/report", "--airstrip", "1", "--runs", "1"},
     refused,
     "report/assumptions.json: not written by volmira-sim sweep",
     Setup::PlayersReport},
    {"CalibrateOverAUsersAssumptions",
     {"calibrate", "{dir}/report/Volmira.vrec", "--out", "{dir}/report"},
     refused,
     "report/assumptions.json: not written by volmira-sim calibrate",
     Setup::PlayersReport},
    {"OutInUse",
     {"sweep", "--out", "{dir}/out", "--airstrip", "1", "--runs", "1"},
     refused,
     "out: another volmira-sim is writing into it",
     Setup::OutInUse},
    // Every file a command writes is claimed as its --out is: never an
    // input, a device, nor a file the tool did not write.
    {"RecordOverTheScenario",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/scenario.json"},
     refused,
     "scenario.json: an input of this command"},
    {"RecordOverThePluginModule",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--plugin", "{dir}/file", "--record",
      "{dir}/file"},
     refused,
     "file: an input of this command"},
    {"RecordOverAFileNotARecording",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/text.vrec"},
     refused,
     "text.vrec: not written by volmira-sim, which would write over it"},
    {"RecordOverTheRunsOwnLog",
     {"run", "{dir}/scenario.json", "--out", "{dir}/folder", "--record",
      "{dir}/folder/Volmira.log"},
     refused,
     "folder/Volmira.log: a file this command writes in --out"},
    {"RecordToADevice",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "/dev/null"},
     refused,
     "/dev/null: is a device, not a file"},
    // The recorder stops on a Volmira.ini over 32 KiB: a recording of nothing.
    {"RecordAnIniTooLargeToRecord",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/a.vrec"},
     refused,
     "scenario.json: its ini is 32769 bytes; the recorder records a Volmira.ini of at most "
     "32768 bytes",
     Setup::Nothing,
     R"({ "seconds": 1, "ini": ")" + std::string(32769, 'x') + R"(" })"},
    {"OutADevice",
     {"run", "{dir}/scenario.json", "--out", "/dev/null"},
     refused,
     "/dev/null: is a device, not a folder"},
    // One writer all the way down.
    {"RunInsideAFolderInUse",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out/runs/airstrip-1/run-09"},
     refused,
     "out/runs/airstrip-1/run-09: inside {dir}/out, which another volmira-sim is writing into",
     Setup::OutInUse},
    {"SweepOverAFolderInUse",
     {"sweep", "--out", "{dir}/out", "--airstrip", "1", "--runs", "1"},
     refused,
     "out: holds {dir}/out/sub, which another volmira-sim is writing into",
     Setup::InnerOutInUse},
    {"ClaimFileThatIsALink",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "out/.volmira-sim: not a file volmira-sim wrote",
     Setup::ClaimFileALink},
    // A trace of gigabytes is written only when asked for.
    {"LongScenarioWithoutTraceChoice",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: 7200 s simulated would write a natives.trace of about 281 MB; give "
     "--trace to write it or --no-trace to leave it out",
     Setup::Nothing,
     R"({ "seconds": 7200 })"},
    // Nothing said twice is taken silently, and no name runs on for pages.
    {"ScenarioKeyTwice",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: seconds: given more than once",
     Setup::Nothing,
     R"({ "seconds": 1, "seconds": 2 })"},
    {"NestedScenarioKeyTwice",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: player.seat: given more than once",
     Setup::Nothing,
     R"({ "seconds": 1, "player": { "seat": -1, "seat": 0 } })"},
    {"AssumptionsKeyTwice",
     {"sweep", "--out", "{dir}/out", "--assumptions", "{dir}/scenario.json"},
     refused,
     "scenario.json: wreckSink: given more than once",
     Setup::Nothing,
     R"({ "wreckSink": 4, "wreckSink": 4.2 })"},
    {"OutTwice",
     {"run", "{dir}/scenario.json", "--out", "{dir}/a", "--out", "{dir}/b"},
     refused,
     "volmira-sim: --out: given more than once (see volmira-sim run --help)"},
    {"AssumeTwice",
     {"sweep", "--out", "{dir}/out", "--assume", "wreckSink=4", "--assume", "wreckSink=4.2"},
     refused,
     "volmira-sim: --assume wreckSink: given more than once"},
    {"FrameRateByBothNames",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--assume", "framesPerSecond=30", "--fps",
      "60"},
     refused,
     "volmira-sim: --fps and --assume framesPerSecond both set the frame rate: give one of them"},
    {"AssumptionsNotJson",
     {"sweep", "--out", "{dir}/out", "--assumptions", "{dir}/scenario.json"},
     refused,
     "scenario.json: not valid JSON: parse error at line 1",
     Setup::Nothing,
     "{ \"wreckSink\": }"},
    {"AssumptionsNumberBeyondADouble",
     {"sweep", "--out", "{dir}/out", "--assumptions", "{dir}/scenario.json"},
     refused,
     "scenario.json: wreckSink: out of range: 1e400",
     Setup::Nothing,
     R"({ "wreckSink": 1e400 })"},
    {"ScenarioWithAHugeUnknownKey",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     ": unknown key",
     Setup::Nothing,
     hugeKeyScenario},
    {"AssumeAHugeName",
     {"sweep", "--out", "{dir}/out", "--assume", std::string(100000, 'x') + "=1"},
     refused,
     ": unknown name"},
    // Inputs that are no regular file, or too large, are refused before they
    // are read.
    {"ScenarioAPipe",
     {"run", "{dir}/fifo", "--out", "{dir}/out"},
     refused,
     "fifo: is not a regular file"},
    {"ScenarioADevice",
     {"run", "/dev/zero", "--out", "{dir}/out"},
     refused,
     "/dev/zero: is not a regular file"},
    {"RecordingAPipe",
     {"replay", "{dir}/fifo", "--out", "{dir}/out"},
     refused,
     "fifo: is not a regular file"},
    {"GroundAPipe",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--ground", "{dir}/fifo"},
     refused,
     "fifo: is not a regular file"},
    {"AssumptionsADevice",
     {"sweep", "--out", "{dir}/out", "--assumptions", "/dev/zero"},
     refused,
     "/dev/zero: is not a regular file"},
    {"GroundTooLarge",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--ground", "{dir}/ground.txt"},
     refused,
     "ground.txt: at most 4000000 heights (columns x rows); 5000 x 5000 is more",
     Setup::HugeGround},
    {"BesideRunsSummaryTooLarge",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--beside", "{dir}/beside"},
     refused,
     "beside/summary.json: larger than 16 MiB, the most this file is read up to",
     Setup::BesideSummaryTooLarge,
     R"({ "seconds": 1,
          "vehicles": [ { "id": "plane", "model": "trainer", "at": [0, 0, 500] } ] })"},
    {"PassengersBeyondAnyVehicle",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "scenario.json: models.bus.passengers: must be from 0 to 64",
     Setup::Nothing,
     R"({ "seconds": 1, "models": { "bus": { "class": "car", "size": [2, 10, 3],
          "passengers": 2147483647 } } })"},
    // Nothing silent: an empty value or a number out of its type is refused.
    {"FpsEmpty",
     {"sweep", "--out", "{dir}/out", "--fps", ""},
     refused,
     "volmira-sim: --fps: empty"},
    {"PluginEmpty",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--plugin", ""},
     refused,
     "volmira-sim: --plugin: empty"},
    {"SoakOutEmpty", {"soak", "--out", ""}, refused, "volmira-sim: --out: empty"},
    {"SensitivityOutEmpty", {"sensitivity", "--out", ""}, refused, "volmira-sim: --out: empty"},
    {"BandNoWorlds",
     {"band", "--out", "{dir}/out", "--worlds", "0"},
     refused,
     "volmira-sim: --worlds: \"0\" is not a whole number from 1 to 100000"},
    // Every world's sweep is checked before the first is run or anything written.
    {"BandUnknownModel",
     {"band", "--out", "{dir}/out", "--model", "zeppelin"},
     refused,
     "volmira-sim: --model: no plane model named \"zeppelin\""},
    {"SeedNegative",
     {"sweep", "--out", "{dir}/out", "--seed", "-1"},
     refused,
     "volmira-sim: --seed: \"-1\" is not a whole number from 0 to 18446744073709551615"},
    {"SeedBeyond64Bits",
     {"sweep", "--out", "{dir}/out", "--seed", "18446744073709551616"},
     refused,
     "--seed: \"18446744073709551616\" is not a whole number"},
    {"SeedInExponentForm",
     {"sweep", "--out", "{dir}/out", "--seed", "1e23"},
     refused,
     "--seed: \"1e23\" is not a whole number"},
    {"AirstripTwice",
     {"sweep", "--out", "{dir}/out", "--airstrip", "4", "--airstrip", "4"},
     refused,
     "volmira-sim: --airstrip 4: given more than once"},
    {"PlaneNoAirstripTakes",
     {"sweep", "--out", "{dir}/out", "--model", "giant", "--airstrip", "2"},
     refused,
     "volmira-sim: --model giant: no airstrip asked for takes a giant"},
    {"SoakSecondsZero",
     {"soak", "--seconds", "0"},
     refused,
     "volmira-sim: --seconds: \"0\" is not a number above 0 and at most 31536000"},
    {"SoakSecondsNotANumber", {"soak", "--seconds", "nan"}, refused, "--seconds: \"nan\" is not"},
    {"SoakSecondsInfinite", {"soak", "--seconds", "inf"}, refused, "--seconds: \"inf\" is not"},
    {"SoakSecondsHuge", {"soak", "--seconds", "1e300"}, refused, "--seconds: \"1e300\" is not"},
    // One line with the prefix for every refusal, the parser's included.
    {"FpsNotANumber",
     {"sweep", "--out", "{dir}/out", "--fps", "abc"},
     refused,
     "volmira-sim: --fps abc: frames a second must be a whole number from 10 to 240"},
    {"RunsZero",
     {"sweep", "--out", "{dir}/out", "--runs", "0"},
     refused,
     "volmira-sim: --runs: \"0\" is not a whole number from 1 to 1000 (see volmira-sim sweep "
     "--help)"},
    // A shard is K of N, each of the three commands that split checked alike.
    {"ShardZero",
     {"band", "--out", "{dir}/out", "--shard", "0/3"},
     refused,
     "volmira-sim: --shard: \"0/3\" is not K/N, whole numbers with 1 <= K <= N <= 100000"},
    {"ShardPastItsCount",
     {"sweep", "--out", "{dir}/out", "--shard", "4/3"},
     refused,
     "volmira-sim: --shard: \"4/3\" is not K/N"},
    {"ShardWithoutItsCount",
     {"sensitivity", "--out", "{dir}/out", "--shard", "2"},
     refused,
     "volmira-sim: --shard: \"2\" is not K/N"},
    {"ShardCountSigned",
     {"sweep", "--out", "{dir}/out", "--shard", "1/+3"},
     refused,
     "volmira-sim: --shard: \"1/+3\" is not K/N"},
    {"MergeAFolderNoShardWrote",
     {"merge", "--out", "{dir}/out", "{dir}/folder"},
     refused,
     "volmira-sim: {dir}/folder: no shard.json; not the --out of a shard"},
    {"ArgumentMissing",
     {"run", "--out", "{dir}/out"},
     refused,
     "volmira-sim: SCENARIO is required"},
    {"CompareRefusal",
     {"compare", "{dir}/text.vrec", "--out", "{dir}/out"},
     refused,
     "volmira-sim: {dir}/text.vrec: refused: not a Volmira recording"},
    // A recording the world cannot start from is refused as any recording,
    // and among several the one refused is named.
    {"CompareARecordingTheWorldCannotStart",
     {"compare", "{recordings}/takeover.vrec", "--out", "{dir}/out"},
     refused,
     "volmira-sim: {recordings}/takeover.vrec: refused: the player aimed at a vehicle"},
    {"CalibrateARecordingTheWorldCannotStart",
     {"calibrate", "{recordings}/takeover.vrec", "--out", "{dir}/out"},
     refused,
     "volmira-sim: {recordings}/takeover.vrec: refused: the player aimed at a vehicle"},
    {"CalibrateTheSecondRecordingRefused",
     {"calibrate", "{recordings}/landing.vrec", "{dir}/text.vrec", "--out", "{dir}/out"},
     refused,
     "volmira-sim: {dir}/text.vrec: refused: not a Volmira recording"},
    {"CalibrateRecordingMissing",
     {"calibrate", "{dir}/absent.vrec", "--out", "{dir}/out"},
     refused,
     "volmira-sim: {dir}/absent.vrec: no such file"},
    // Settings are refused by every command that takes them, before it runs.
    {"RunUnknownSetting",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--assume", "bogus=1"},
     refused,
     "volmira-sim: --assume bogus=1: unknown name; every name is in docs/natives.md"},
    // A repeatable option takes one word each time: the scenario after it is
    // still the scenario, and the setting refused is the one named last.
    {"RunSettingBeforeTheScenario",
     {"run", "--assume", "hardSink=3", "{dir}/scenario.json", "--out", "{dir}/out", "--assume",
      "bogus=1"},
     refused,
     "volmira-sim: --assume bogus=1: unknown name; every name is in docs/natives.md"},
    {"SensitivityUnknownSetting",
     {"sensitivity", "--out", "{dir}/out", "--assume", "bogus=1"},
     refused,
     "volmira-sim: --assume bogus=1: unknown name; every name is in docs/natives.md"},
    {"CompareFpsOutOfRange",
     {"compare", "{recordings}/landing.vrec", "--out", "{dir}/out", "--fps", "5"},
     refused,
     "volmira-sim: --fps 5: frames a second must be a whole number from 10 to 240"},
    {"ModelWithANewline",
     {"sweep", "--out", "{dir}/out", "--model", "zep\npelin"},
     refused,
     "volmira-sim: --model: no plane model named \"zep\\npelin\";"},
    {"ScenarioModelWithANul",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     refused,
     "unknown model \"zep\\0pelin\"; the models are",
     Setup::Nothing,
     R"({ "seconds": 1, "vehicles": [ { "id": "z", "model": "zep\u0000pelin", "at": [0, 0, 0] } ] })"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// --help says what the command does: the defaults it really takes.
TEST(CommandLineHelp, StatesTheDefaultsTheCommandsTake) {
    const struct {
        const char* command;
        const char* says;
    } helps[] = {
        {"compare", "--fps TEXT                  frames a simulated second, 10 to 240 (default "
                    "the recording's own rate)"},
        {"run", "(default the scenario's framesPerSecond, else 60)"},
        {"sweep", "--runs INT=10"},
        {"sweep", "--model TEXT=trainer"},
        {"sensitivity", "--seed UINT=1"},
        {"soak", "--seconds FLOAT=600"},
    };
    for (const auto& help : helps) {
        const Ended ended = runVolmiraSim({help.command, "--help"});
        EXPECT_EQ(ended.status, sim::ExitStatus::done);
        EXPECT_NE(ended.out.find(help.says), std::string::npos) << ended.out;
    }
}

class StoppedTest : public testing_support::PluginTest {};

// A write the system does not take, once the command runs, stops it with one
// line naming the file and status 4, and leaves no part of that file. An
// earlier output in the way is moved aside, not written through, so the
// failure is the system's own: a limit on the size of a file, set once the
// shard's children have come and gone, which the merge's first table passes.
TEST_F(StoppedTest, AFailedWriteNamesTheFile) {
    const fs::path shard = workDirectory / "shard";
    const fs::path out = workDirectory / "out";
    ASSERT_EQ(runVolmiraSim({"band", "--worlds", "2", "--runs", "1", "--airstrip", "4", "--shard",
                             "1/1", "--out", shard.string()})
                  .status,
              sim::ExitStatus::done);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{300, 300};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const Ended ended = runVolmiraSim({"merge", "--out", out.string(), shard.string()});

    EXPECT_EQ(ended.status, sim::ExitStatus::stopped);
    EXPECT_EQ(ended.said, "volmira-sim: stopped: cannot write " + (out / "band.csv").string() +
                              ": File too large\n");
    EXPECT_FALSE(fs::exists(out / "band.csv"));
}

} // namespace
