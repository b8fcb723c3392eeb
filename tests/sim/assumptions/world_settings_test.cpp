// The world's guesses set by name: what is taken, what is refused with a line
// that names the culprit and lists every name, and that what a run records
// reads back as the same settings.

#include "sim/assumptions/world_settings.h"
#include "sim/outputs/assumptions_file.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

using sim::WorldSettings;

// assume takes one NAME=VALUE text. "1e3" shows that exponent form is read, as 1000, and a reading
// is set by its name.
TEST(WorldSettings, AssumeTakesNumbersReadingsAndTheFrameRate) {
    WorldSettings settings;
    sim::assume(settings, "planeVerticalResponse=0.25");
    sim::assume(settings, "pilotCeiling=1e3");
    sim::assume(settings, "parkInAir=waitForGround");
    sim::assume(settings, "framesPerSecond=144");
    EXPECT_EQ(settings.definition.assumptions.planeVerticalResponse, 0.25);
    EXPECT_EQ(settings.definition.assumptions.pilotCeiling, 1000.0);
    EXPECT_EQ(settings.definition.assumptions.parkInAir, world::ParkInAir::waitForGround);
    EXPECT_EQ(settings.definition.framesPerSecond, 144);
    // Untouched names keep their defaults.
    EXPECT_EQ(settings.definition.assumptions.planeClimbShare,
              world::Assumptions{}.planeClimbShare);
    EXPECT_EQ(settings.definition.assumptions.planeMissionHeight,
              world::PlaneMissionHeight::climbTowardCeiling);
}

TEST(WorldSettings, RangeEndsAreAccepted) {
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        // Both ends of every range must be taken and stored exactly; %.17g prints enough digits
        // for any double to read back unchanged.
        for (const double value : {number.lowest, number.highest}) {
            WorldSettings settings;
            char text[96];
            std::snprintf(text, sizeof text, "%s=%.17g", std::string(number.name).c_str(), value);
            sim::assume(settings, text);
            // number.field is a member pointer, so each NumberAssumption reaches its own field of
            // Assumptions.
            EXPECT_EQ(settings.definition.assumptions.*number.field, value) << text;
        }
    }
}

struct Refused {
    const char* setting;
    const char* names; // what the message must say about it
};

// The setting as a one-line message shows it: control bytes, DEL among them, as '?'.
std::string shown(const char* setting) {
    std::string text = setting;
    for (char& character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // Each byte below 0x20, and 0x7f, becomes one '?', so "\x1b[2J..." is shown as "?[2J...".
        character = byte < 0x20 || byte == 0x7f ? '?' : character;
    }
    return text;
}

// Names each case in the test list by its setting.
void PrintTo(const Refused& refused, std::ostream* out) { *out << shown(refused.setting); }

class AssumeRefuses : public testing::TestWithParam<Refused> {};

TEST_P(AssumeRefuses, NamingItInOneShortLine) {
    WorldSettings settings;
    try {
        sim::assume(settings, GetParam().setting);
        // Reaching this line means the setting was taken. Only a SettingError counts as a refusal;
        // any other exception fails the test.
        FAIL() << GetParam().setting << " was taken";
    } catch (const sim::SettingError& error) {
        const std::string message = error.what();
        // The message must hold the setting with control bytes replaced, so raw terminal bytes
        // never reach output. It must also stay one line under 200 characters.
        EXPECT_NE(message.find(shown(GetParam().setting)), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().names), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_LT(message.size(), 200U) << message;
    }
    // Nothing half-set.
    EXPECT_EQ(settings.definition.assumptions.planeVerticalResponse,
              world::Assumptions{}.planeVerticalResponse);
    EXPECT_EQ(settings.definition.framesPerSecond, host::defaultFramesPerSecond);
}

// parkInAir=hover appears twice to check both the full list of readings and the shorter phrase.
// One wrong letter and a capital first letter both get planeVerticalResponse suggested. nan and
// inf parse but are out of range. 0 is refused because the range starts at 0.01. A space after '='
// is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Settings, AssumeRefuses,
    testing::Values(Refused{"planeVerticalRespons=1", "unknown name (names like it: "
                                                      "planeVerticalResponse)"},
                    Refused{"PlaneVerticalResponse=1", "unknown name (names like it: "
                                                       "planeVerticalResponse)"},
                    Refused{"parkInAir=hover", "no such reading; it is settle or waitForGround"},
                    Refused{"planeVerticalResponse", "expected NAME=VALUE"},
                    Refused{"=1", "unknown name"},
                    Refused{"planeVerticalResponse=", "not a number"},
                    Refused{"planeVerticalResponse=fast", "not a number"},
                    Refused{"planeVerticalResponse=1s", "not a number"},
                    Refused{"planeVerticalResponse= 1", "not a number"},
                    Refused{"planeVerticalResponse=nan", "out of range"},
                    Refused{"planeVerticalResponse=inf", "out of range"},
                    Refused{"planeVerticalResponse=0", "out of range 0.01 to 60"},
                    Refused{"planeVerticalResponse=-1", "out of range"},
                    Refused{"planeVerticalResponse=61", "out of range"},
                    Refused{"parkInAir=hover", "no such reading"},
                    Refused{"parkInAir=1", "no such reading"},
                    Refused{"parkInAir=Settle", "no such reading"},
                    Refused{"parkInAir=settle\n", "no such reading"},
                    Refused{"plane\x7fVerticalResponse=1", "unknown name"},
                    Refused{"\x1b[2JplaneVerticalResponse=1", "unknown name"}));

// A frame rate refused gives the range it must be in, which is what matters,
// and not the names of every guess, wherever it came from.
struct FrameRate {
    // set applies a frame rate by one route, so a single test covers assume, assumeJson and
    // setFramesPerSecond.
    const char* name;
    std::function<void(WorldSettings&)> set;
};

void PrintTo(const FrameRate& row, std::ostream* out) { *out << row.name; }

class FrameRateRefuses : public testing::TestWithParam<FrameRate> {};

TEST_P(FrameRateRefuses, GivingTheRangeAlone) {
    WorldSettings settings;
    try {
        GetParam().set(settings);
        FAIL() << "taken";
    } catch (const sim::SettingError& error) {
        const std::string message = error.what();
        // The message must give the allowed range and leave out the list of names that an
        // unknown-name refusal carries.
        EXPECT_NE(message.find("frames a second must be a whole number from 10 to 240"),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find("names:"), std::string::npos) << message;
    }
}

// Below 10, above 240, a fraction and a value from a file all give the same message; 59.5 and
// 29.97 fail for not being whole.
const FrameRate frameRates[] = {
    {"AssumedBelow", [](WorldSettings& s) { sim::assume(s, "framesPerSecond=9"); }},
    {"AssumedAbove", [](WorldSettings& s) { sim::assume(s, "framesPerSecond=241"); }},
    {"AssumedNotWhole", [](WorldSettings& s) { sim::assume(s, "framesPerSecond=59.5"); }},
    {"InAFile", [](WorldSettings& s) { sim::assumeJson(s, R"({"framesPerSecond": 1000})", "f"); }},
    {"FpsNotANumber", [](WorldSettings& s) { sim::setFramesPerSecond(s, "abc"); }},
    {"FpsEmpty", [](WorldSettings& s) { sim::setFramesPerSecond(s, ""); }},
    {"FpsNotWhole", [](WorldSettings& s) { sim::setFramesPerSecond(s, "29.97"); }},
};

// Test names come from each row's name, which must stay letters and digits for googletest to
// accept it.
INSTANTIATE_TEST_SUITE_P(Settings, FrameRateRefuses, testing::ValuesIn(frameRates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldSettings, FileTakesTheSameNames) {
    WorldSettings settings;
    // A file uses the same names as assume, with values in their JSON types: numbers for
    // assumptions and the frame rate, a string for a reading. taxiSpeed written as 8 is read as
    // 8.0.
    sim::assumeJson(settings,
                    R"({"planeClimbShare": 0.12, "planeMissionHeight": "holdTargetHeight",
                        "framesPerSecond": 30, "taxiSpeed": 8})",
                    "file.json");
    EXPECT_EQ(settings.definition.assumptions.planeClimbShare, 0.12);
    EXPECT_EQ(settings.definition.assumptions.planeMissionHeight,
              world::PlaneMissionHeight::holdTargetHeight);
    EXPECT_EQ(settings.definition.assumptions.taxiSpeed, 8.0);
    EXPECT_EQ(settings.definition.framesPerSecond, 30);
}

class FileRefuses : public testing::TestWithParam<Refused> {};

TEST_P(FileRefuses, NamingTheFileAndTheName) {
    WorldSettings settings;
    try {
        sim::assumeJson(settings, GetParam().setting, "file.json");
        FAIL() << GetParam().setting << " was taken";
    } catch (const sim::SettingError& error) {
        const std::string message = error.what();
        // A file refusal starts with the file's name and ": ", and must not carry the JSON
        // library's own exception text.
        EXPECT_EQ(message.rfind("file.json: ", 0), 0U) << message;
        EXPECT_NE(message.find(GetParam().names), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
}

// 1e400 is beyond a double, and a name given twice is refused rather than the last one winning.
// The string "100" is not taken as a number.
INSTANTIATE_TEST_SUITE_P(
    Files, FileRefuses,
    testing::Values(Refused{"", "not valid JSON"}, Refused{"{", "not valid JSON"},
                    Refused{R"({"pilotCeiling": 1e400})", "pilotCeiling: out of range: 1e400"},
                    Refused{R"({"pilotCeiling": 100, "pilotCeiling": 200})",
                            "pilotCeiling: given more than once"},
                    Refused{"[1, 2]", "expected a JSON object"},
                    Refused{"\"parkInAir\"", "expected a JSON object"},
                    Refused{R"({"pilotCeilng": 100})", "pilotCeilng: unknown name"},
                    // A name's control bytes, escaped in the file, shown as '?'.
                    Refused{R"({"pilot\u007fCeiling\u001b": 100})", "pilot?Ceiling?: unknown name"},
                    Refused{R"({"pilotCeiling": "100"})", "pilotCeiling: expected a number"},
                    Refused{R"({"pilotCeiling": true})", "pilotCeiling: expected a number"},
                    Refused{R"({"pilotCeiling": -1})", "pilotCeiling: out of range"},
                    Refused{R"({"parkInAir": 1})", "parkInAir: expected a reading's name"},
                    Refused{R"({"parkInAir": "hover"})", "parkInAir: no such reading"},
                    Refused{R"({"framesPerSecond": "60"})", "framesPerSecond: expected a number"}));

// A run's summary.json holds the settings it ran with under "assumptions".
TEST(WorldSettings, ARunsSummaryLoadsAsItsSettings) {
    WorldSettings settings;
    // Other keys such as scenario and entities are passed over, and the settings come from the
    // nested assumptions object.
    sim::assumeJson(settings,
                    R"({"scenario": "s.json", "entities": {},
                        "assumptions": {"pilotCeiling": 1200, "framesPerSecond": 30}})",
                    "summary.json");
    EXPECT_EQ(settings.definition.assumptions.pilotCeiling, 1200.0);
    EXPECT_EQ(settings.definition.framesPerSecond, 30);
}

TEST(WorldSettings, AMissingFileIsRefused) {
    WorldSettings settings;
    // A file that cannot be read throws InputError, not SettingError.
    EXPECT_THROW(sim::assumeFile(settings, "/nonexistent/assumptions.json"), sim::InputError);
}

TEST(WorldSettings, WhatIsRecordedReadsBackAsTheSameSettings) {
    WorldSettings changed;
    sim::assume(changed, "planeVerticalResponse=0.4");
    sim::assume(changed, "planeSettleBelow=0.1");
    sim::assume(changed, "parkInAir=waitForGround");
    sim::assume(changed, "framesPerSecond=30");

    WorldSettings read;
    // describeSettings gives JSON that assumeJson takes back; reading it and describing again must
    // give the same JSON.
    sim::assumeJson(read, sim::describeSettings(changed.definition).dump(), "summary");
    EXPECT_EQ(sim::describeSettings(read.definition), sim::describeSettings(changed.definition));
    // changedSettings lists only settings that differ from the defaults, as NAME=VALUE text in
    // this order. A default Definition gives an empty list.
    EXPECT_EQ(sim::changedSettings(read.definition),
              (std::vector<std::string>{"framesPerSecond=30", "planeVerticalResponse=0.4",
                                        "planeSettleBelow=0.1", "parkInAir=waitForGround"}));
    EXPECT_TRUE(sim::changedSettings(world::Definition{}).empty());
    // Each changed setting, given back as --assume, makes the same settings.
    WorldSettings again;
    for (const std::string& setting : sim::changedSettings(changed.definition)) {
        sim::assume(again, setting);
    }
    EXPECT_EQ(sim::describeSettings(again.definition), sim::describeSettings(changed.definition));
}

// Numbers as settings write them for a child process or a file read back to
// the very same double: the awkward ones too.
TEST(WorldSettings, NumberTextReadsBackBitForBit) {
    using limits = std::numeric_limits<double>;
    // Each value is one that short decimal printing can lose. They include 0.1+0.2, which is not
    // 0.3, the smallest normal and subnormal doubles, both extremes, negative zero, and 0.4 scaled
    // up by one epsilon.
    const double values[] = {0.1,
                             1.0 / 3.0,
                             0.1 + 0.2,
                             1e-300,
                             limits::min(),
                             limits::denorm_min(),
                             limits::max(),
                             limits::lowest(),
                             -0.0,
                             2700.0,
                             0.4 * (1.0 + limits::epsilon())};
    for (const double value : values) {
        const std::string text = sim::numberText(value);
        const std::optional<double> read = sim::numberFrom(text);
        ASSERT_TRUE(read) << text;
        // Compared as bit patterns, so -0.0 must not come back as 0.0, which == would accept.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

// Settings no short decimal spells cross the command line (as calibrate's
// children and the Windows pool take them) and assumptions.json unchanged.
TEST(WorldSettings, AwkwardSettingsCrossTheCommandLineAndTheFileUnchanged) {
    WorldSettings awkward;
    awkward.definition.assumptions.planeClimbShare = 1.0 / 3.0;
    awkward.definition.assumptions.planeHeightGain = 0.1 + 0.2;
    // The double just below 2700 needs many digits to spell; a rounded decimal would read back as
    // 2700 itself.
    awkward.definition.assumptions.pilotCeiling = std::nextafter(2700.0, 0.0);
    awkward.definition.assumptions.runwaySurfaceShift = -1.0 / 7.0;
    awkward.definition.framesPerSecond = 144;
    // Checks every number assumption bit for bit, and the frame rate, so a field changed or
    // dropped by either route fails by name.
    const auto same = [&awkward](const WorldSettings& read) {
        for (const world::NumberAssumption& number : world::numberAssumptions()) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.definition.assumptions.*number.field),
                      std::bit_cast<std::uint64_t>(awkward.definition.assumptions.*number.field))
                << number.name;
        }
        EXPECT_EQ(read.definition.framesPerSecond, awkward.definition.framesPerSecond);
    };

    WorldSettings fromCommandLine;
    for (const std::string& setting : sim::changedSettings(awkward.definition)) {
        sim::assume(fromCommandLine, setting);
    }
    same(fromCommandLine);

    std::string folder =
        (std::filesystem::temp_directory_path() / "volmira-settings-XXXXXX").string();
    // mkdtemp replaces the six X's in folder's own buffer and creates the folder, so the path used
    // afterwards is the one created.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(folder) / "assumptions.json";
    sim::writeAssumptionsFile(file, awkward.definition, "guided");
    WorldSettings fromFile;
    sim::assumeFile(fromFile, file);
    same(fromFile);
    EXPECT_EQ(fromFile.landing, "guided") << "the landing flown with them comes back beside them";
    std::filesystem::remove_all(folder);
}

} // namespace
