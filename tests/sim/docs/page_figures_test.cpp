// Every figure README.md and the pages of docs/ state beside a command is what
// that command prints today. When the world or the plugin changes a result,
// these fail until the pages say the new one: a stale figure misleads exactly
// the reader who trusts it.

#include "sim/outputs/median.h"
#include "sim/sensitivity/sensitivity_plan.h"
#include "sim/sweep/sweep.h"
#include "sim/sweep/sweep_runs.h"
#include "sim/verdict/verdict.h"
#include "tests/sim/docs/page_figures.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using page_figures::Claim;
using page_figures::fixed;
using page_figures::withCommas;

// One line of a CSV the sweep writes, by column name.
using CsvRow = std::map<std::string, std::string>;

// The first line gives the column names, and each later line becomes a map from column name to
// field. A comma is appended so trailing empty fields still count: "a,," gives three fields, not
// two. Fields beyond the header are dropped. A short line simply lacks its last columns, and a
// later at() on one of them throws.
std::vector<CsvRow> csvRows(const fs::path& file) {
    const auto fieldsOf = [](const std::string& line) {
        std::vector<std::string> fields;
        std::stringstream input(line + ",");
        for (std::string field; std::getline(input, field, ',');) {
            fields.push_back(field);
        }
        return fields;
    };
    std::ifstream input(file);
    std::string line;
    std::getline(input, line);
    const std::vector<std::string> header = fieldsOf(line);
    std::vector<CsvRow> rows;
    while (std::getline(input, line)) {
        const std::vector<std::string> fields = fieldsOf(line);
        CsvRow row;
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
            row[header[i]] = fields[i];
        }
        rows.push_back(row);
    }
    return rows;
}

// The sweep's terminal table: per airstrip, its "median / worst" pairs in order
// (the sink's, then the distance past the landing end's).
std::map<std::string, std::vector<std::string>> printedPairs(const std::string& out) {
    // A table row starts with the airstrip's number followed by whitespace, so header and other
    // lines are skipped. Each "median / worst" pair has one decimal on each side, for example
    // "-1.2 / 3.4".
    static const std::regex row(R"(^(\d+)\s)");
    static const std::regex pair(R"((-?\d+\.\d) / (-?\d+\.\d))");
    std::map<std::string, std::vector<std::string>> pairs;
    std::stringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch airstrip;
        if (!std::regex_search(line, airstrip, row)) {
            continue;
        }
        for (std::sregex_iterator found(line.begin(), line.end(), pair), end; found != end;
             ++found) {
            // The whole match is kept, spacing and all, so it can be compared with a page cell as
            // text.
            pairs[airstrip[1].str()].push_back((*found)[0].str());
        }
    }
    return pairs;
}

// The airstrip's `index`th pair as printed, or what says it printed none.
std::string pairOf(const std::map<std::string, std::vector<std::string>>& pairs,
                   const std::string& airstrip, std::size_t index) {
    const auto found = pairs.find(airstrip);
    // An airstrip or pair that was not printed gives readable text that fails the cell comparison,
    // rather than throwing.
    return found != pairs.end() && index < found->second.size() ? found->second[index]
                                                                : "(not printed)";
}

std::string verdictOfColumn(std::string column) {
    // A header becomes a verdict name by lowercasing it and turning spaces into hyphens, so "Off
    // Runway" becomes "off-runway".
    std::transform(column.begin(), column.end(), column.begin(),
                   [](char c) { return c == ' ' ? '-' : static_cast<char>(std::tolower(c)); });
    return column;
}

// What `volmira-sim` with `arguments` prints, run as a reader runs it: the
// program built beside this one, in a process of its own. (The recorder build
// loads only into that program, which exports what it needs, and a second run
// in this process would not start afresh.)
std::string volmiraSim(const std::vector<std::string>& arguments) {
    // The program is found next to this test binary through /proc/self/exe. Each argument is
    // wrapped in single quotes so that paths with spaces reach it whole through the shell.
    std::string command =
        "'" + (fs::read_symlink("/proc/self/exe").parent_path() / "volmira-sim").string() + "'";
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    std::string out;
    // Only standard output is read; standard error passes through uncaptured.
    FILE* printed = popen(command.c_str(), "r");
    EXPECT_NE(printed, nullptr) << command;
    if (printed == nullptr) {
        return out;
    }
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, printed)) > 0;) {
        out.append(buffer, read);
    }
    const int status = pclose(printed);
    // pclose returns a wait status. Zero or a normal exit with code 1 passes, while a signal or
    // any other exit code fails, but the output read so far is still returned.
    EXPECT_TRUE(status == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 1))
        << command << ": " << status;
    return out;
}

// The study prints its median sink to the hundredth from sinks it never
// rounds; the scorecard keeps each to the thousandth, so its median may lie
// across a rounding boundary from the study's.
constexpr double sinkWithin = 0.0055;

// Every sweep here writes to the same workDirectory / "sweep" folder, so each call overwrites the
// files of the one before.
class PageFigures : public testing_support::PluginTest {
  protected:
    // Runs `volmira-sim sweep --out DIR` with `options` and holds every table
    // of the pages below that command to it: each cell, and no verdict column
    // left out that some run came to.
    std::vector<CsvRow> sweepWithTables(const std::vector<std::string>& options) {
        const fs::path out = workDirectory / "sweep";
        std::vector<std::string> arguments = {"sweep", "--out", out.string()};
        // This text is built alongside the arguments, with DIR in place of the real folder and the
        // options in the same order. A page's table is checked only if its command matches this
        // string exactly.
        std::string command = "volmira-sim sweep --out DIR";
        for (const std::string& option : options) {
            arguments.push_back(option);
            command += " " + option;
        }
        const std::string printed = volmiraSim(arguments);
        const std::vector<CsvRow> scorecard = csvRows(out / "scorecard.csv");
        const auto pairs = printedPairs(printed);
        // For each airstrip, "runs" counts all its runs, and there is one more count per verdict
        // name that appears in the scorecard.
        std::map<std::string, std::map<std::string, int>> counts; // airstrip, verdict
        for (const CsvRow& run : scorecard) {
            ++counts[run.at("airstrip")]["runs"];
            ++counts[run.at("airstrip")][run.at("verdict")];
        }
        int tables = 0;
        for (const page_figures::PageTable& table : page_figures::tablesHeaded("Airstrip")) {
            if (table.command != command) {
                continue;
            }
            ++tables;
            SCOPED_TRACE(table.page + ": the table of " + command);
            // There must be one row per airstrip that has at least one run in the scorecard.
            EXPECT_EQ(table.rows.size(), counts.size()) << "a row per airstrip";
            // A table may leave out a verdict's column only if no airstrip had a run with that
            // verdict.
            for (const sim::VerdictRow& verdict : sim::verdictRows) {
                const bool shown = std::any_of(
                    table.header.begin(), table.header.end(),
                    [&](const std::string& c) { return verdictOfColumn(c) == verdict.name; });
                for (const auto& [airstrip, count] : counts) {
                    EXPECT_TRUE(shown || count.count(verdict.name) == 0)
                        << "airstrip " << airstrip << " has a run " << verdict.name
                        << ", a column the table leaves out";
                }
            }
            for (const std::vector<std::string>& row : table.rows) {
                const std::string& airstrip = row.front();
                // Both the row length and the header length bound i, so a row with more cells than
                // the header is read only as far as the header goes.
                for (std::size_t i = 1; i < row.size() && i < table.header.size(); ++i) {
                    const std::string& column = table.header[i];
                    SCOPED_TRACE("airstrip " + airstrip + ", " + column);
                    if (column == "Runs") {
                        EXPECT_EQ(row[i], std::to_string(counts[airstrip]["runs"]));
                    } else if (column.rfind("Sink", 0) == 0) {
                        EXPECT_EQ(row[i], pairOf(pairs, airstrip, 0));
                    } else if (column.rfind("Past landing end", 0) == 0) {
                        EXPECT_EQ(row[i], pairOf(pairs, airstrip, 1));
                    } else {
                        const std::string verdict = verdictOfColumn(column);
                        EXPECT_TRUE(sim::verdictNamed(verdict).has_value())
                            << "no verdict \"" << verdict << "\"";
                        // counts[airstrip][verdict] creates a zero for a verdict the airstrip
                        // never had, so its cell must read 0.
                        EXPECT_EQ(row[i], std::to_string(counts[airstrip][verdict]));
                    }
                }
            }
        }
        // Each sweep that is run must have at least one page showing its table.
        EXPECT_GE(tables, 1) << "no page shows the table of " << command;
        return scorecard;
    }

    // What a sweep of `options` comes to, as the pages count it.
    std::map<std::string, std::string> sweepFigures(const std::vector<std::string>& options) {
        const fs::path out = workDirectory / "sweep";
        std::vector<std::string> arguments = {"sweep", "--out", out.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        volmiraSim(arguments);
        return figuresOf(csvRows(out / "scorecard.csv"));
    }

    static std::map<std::string, std::string> figuresOf(const std::vector<CsvRow>& scorecard) {
        int landed = 0;
        int wrecked = 0;
        std::map<std::string, int> causes;
        std::vector<double> sinks;
        for (const CsvRow& run : scorecard) {
            // Landed is counted by verdict name and wrecked by the scorecard's flag. Gentle is
            // what remains: 40 runs with 0 landed and 28 wrecked give 12.
            landed += run.at("verdict") == sim::verdictName(sim::Verdict::Landed) ? 1 : 0;
            wrecked += run.at("wrecked") == "1" ? 1 : 0;
            ++causes[run.at("wreck_cause")];
            // Runs with an empty sink are left out of the median, not counted as zero.
            if (!run.at("sink").empty()) {
                sinks.push_back(std::stod(run.at("sink")));
            }
        }
        const auto runs = static_cast<int>(scorecard.size());
        return {{"runs", std::to_string(runs)},
                {"landed", std::to_string(landed)},
                {"wrecked", std::to_string(wrecked)},
                {"gentle", std::to_string(runs - landed - wrecked)},
                {"sink causes", std::to_string(causes["sink"])},
                {"water causes", std::to_string(causes["water"])},
                {"median sink", fixed(sim::median(sinks), 4)}};
    }

    // `volmira-sim run SCENARIO --out DIR` with `options`: its summary.
    nlohmann::json run(const std::string& scenario, const std::string& folder,
                       const std::vector<std::string>& options) {
        const fs::path out = workDirectory / folder;
        // The scenario path is taken from the source tree, so runs do not depend on the working
        // directory.
        std::vector<std::string> arguments = {"run", VOLMIRA_SOURCE_DIR "/" + scenario, "--out",
                                              out.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        volmiraSim(arguments);
        // Parsing with exceptions off turns a missing or broken summary.json into a discarded
        // value instead of throwing here.
        return nlohmann::json::parse(std::ifstream(out / "summary.json"), nullptr, false);
    }
};

TEST_F(PageFigures, TheDefaultSweepsAreWhatItPrints) {
    // The scorecard from the table check is reused for the figures, so the default sweep runs only
    // once in this test.
    const std::vector<CsvRow> scorecard = sweepWithTables({});
    std::map<std::string, std::string> measured = figuresOf(scorecard);
    double seconds = 0.0;
    // The simulated seconds of every sweep run are summed from sweep.csv, then rounded and given
    // commas the way the page writes them.
    for (const CsvRow& run : csvRows(workDirectory / "sweep" / "sweep.csv")) {
        seconds += std::stod(run.at("seconds"));
    }
    measured["seconds"] = withCommas(std::llround(seconds));
    // This is checked on its own because the page says "none" in words, with no number for a claim
    // to match.
    EXPECT_EQ(measured["landed"], "0") << "the pages say none lands";
    page_figures::expectClaims(
        {
            {"README.md", R"(The default landing lands none of the (\d+)\.)", "runs"},
            {"docs/results.md", R"(no landing of the (\d+) succeeds)", "runs"},
            {"docs/results.md", R"((\d+) planes are wrecked, and \d+ touch down gently)",
             "wrecked"},
            {"docs/results.md", R"(planes are wrecked, and (\d+) touch down gently)", "gentle"},
            {"docs/results.md", R"((\d+) wrecks' cause is their sink)", "sink causes"},
            {"docs/results.md", R"(cause is their sink, and (\d+) the water)", "water causes"},
            {"docs/results.md", R"(\| base \| defaults \| (\d+) \|)", "landed"},
            {"docs/results.md", R"(\| base \| defaults \| \d+ \| (\d+) \|)", "wrecked"},
            {"docs/results.md", R"(\| base \| defaults \| \d+ \| \d+ \| ([\d.]+) \|)",
             "median sink", sinkWithin},
            {"docs/reliability.md", R"(Together they simulate ([\d,]+) s)", "seconds"},
        },
        measured);
}

TEST_F(PageFigures, TheGuidedSweepsAreWhatItPrints) {
    const std::map<std::string, std::string> measured =
        figuresOf(sweepWithTables({"--landing", "guided"}));
    // Landed and runs each have a claim of their own on the same sentence, since each claim reads
    // only its pattern's first group.
    page_figures::expectClaims(
        {
            {"README.md", R"(The guided landing lands (\d+) of the \d+\.)", "landed"},
            {"README.md", R"(The guided landing lands \d+ of the (\d+)\.)", "runs"},
            {"README.md", R"(In our world it lands\s+(\d+) of the \d+)", "landed"},
            {"docs/results.md", R"(At the defaults all (\d+) guided landings land)", "landed"},
            {"docs/results.md", R"(Each sinks ([\d.]+) m/s)", "median sink", sinkWithin},
        },
        measured);
}

// The guided landing's guesses at their worst, as the page's command sets them.
TEST_F(PageFigures, TheGuidedWorstCaseIsWhatItsCommandPrints) {
    // The options come from the page's own code block after "lands all N:", so the command run is
    // the one the reader sees. Words are split on whitespace, with no shell quoting.
    const std::string page = page_figures::pageText("docs/results.md");
    std::smatch block;
    ASSERT_TRUE(std::regex_search(page, block,
                                  std::regex(R"(lands all \d+:\s*```\s*volmira-sim sweep --out DIR)"
                                             R"(([^`]*)```)")));
    std::vector<std::string> options;
    std::stringstream words(block[1].str());
    for (std::string word; words >> word;) {
        options.push_back(word);
    }
    page_figures::expectClaims(
        {{"docs/results.md", R"(This sweep still lands all (\d+):)", "landed"}},
        sweepFigures(options));
}

// The study's rows the pages quote, each the sweep under that one setting.
TEST_F(PageFigures, TheStudysRowsAreTheirSweeps) {
    const struct {
        std::vector<std::string> options;
        // The pipe in each setting is escaped because the setting is pasted into a regex.
        std::string setting; // the row of the study's table on docs/results.md
        bool quotedInReadme;
    } rows[] = {
        {{"--assume", "planeVerticalResponse=0.25"}, "`planeVerticalResponse` \\| 0.25", true},
        {{"--assume", "turbulence=gusts"}, "`turbulence` \\| gusts", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        const std::map<std::string, std::string> measured = sweepFigures(row.options);
        std::vector<Claim> claims = {
            {"docs/results.md", "\\| " + row.setting + R"( \| (\d+) \|)", "landed"},
            {"docs/results.md", "\\| " + row.setting + R"( \| \d+ \| (\d+) \|)", "wrecked"},
            {"docs/results.md", "\\| " + row.setting + R"( \| \d+ \| \d+ \| ([\d.]+) \|)",
             "median sink", sinkWithin},
        };
        // Only the first setting's landing count is quoted in the README.
        if (row.quotedInReadme) {
            claims.push_back({"README.md", R"(At its quickest, (\d+) of \d+ land)", "landed"});
        }
        page_figures::expectClaims(claims, measured);
    }
}

TEST_F(PageFigures, TheStudysSizeIsItsPlan) {
    // Default options give the sizes. The runs are only planned, never run: the landings per sweep
    // times the number of study settings gives the total.
    sim::SweepOptions sweep;
    const auto landings = sim::planSweepRuns(sweep, workDirectory / "runs").plan.size();
    const auto settings = sim::planStudy(sweep.settings).size();
    const std::map<std::string, std::string> measured = {
        {"settings", std::to_string(settings)},
        {"landings", withCommas(static_cast<long long>(settings * landings))}};
    page_figures::expectClaims(
        {
            {"README.md", R"(under (\d+) settings of the world's guesses)", "settings"},
            {"README.md", R"(settings of the world's guesses, ([\d,]+) landings)", "landings"},
            {"docs/results.md", R"(runs the default sweep under (\d+) settings)", "settings"},
            {"docs/results.md", R"(under \d+ settings, ([\d,]+) landings)", "landings"},
        },
        measured);
}

TEST_F(PageFigures, TheDemosLandingsAreWhatTheyPrint) {
    // The guided run goes first so that its folder exists when the default run is pointed at it
    // with --beside.
    const nlohmann::json guided =
        run("scenarios/land-at-closest.json", "guided", {"--landing", "guided"});
    const nlohmann::json landing = run("scenarios/land-at-closest.json", "default",
                                       {"--beside", (workDirectory / "guided").string()});
    const auto contact = [](const nlohmann::json& summary, const char* name) {
        // Each figure is read from the plane's first contact in summary.json. get<double> throws
        // if the key is missing or is not a number.
        return summary["entities"]["plane"]["flight"]["first_contact"][name].get<double>();
    };
    const auto lines = [this](const char* folder) {
        // Lines are counted as newline characters in the log.
        std::ifstream log(workDirectory / folder / "Volmira.log");
        return std::count(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>(),
                          '\n');
    };
    const auto bytes = fs::file_size(workDirectory / "default" / "Volmira.log");
    const std::map<std::string, std::string> measured = {
        {"guided past", fixed(contact(guided, "past_landing_end"), 0)},
        {"guided sink", fixed(contact(guided, "sink"), 2)},
        {"default short", fixed(-contact(landing, "past_landing_end"), 0)},
        {"default sink", fixed(contact(landing, "sink"), 2)},
        {"default side", fixed(contact(landing, "sideways"), 0)},
        {"default seconds", fixed(landing["seconds"].get<double>(), 0)},
        {"default log lines", withCommas(lines("default"))},
        {"default log KB", fixed(static_cast<double>(bytes) / 1000.0, 0)},
        {"guided log lines", std::to_string(lines("guided"))}};
    page_figures::expectClaims(
        {
            {"README.md", R"(guided landing touches down (\d+) m past)", "guided past"},
            {"README.md", R"(runway 6's landing end, sinking ([\d.]+) m/s)", "guided sink"},
            {"README.md", R"(The default comes down (\d+) m short)", "default short"},
            {"README.md", R"(m short, sinking ([\d.]+) m/s)", "default sink"},
            {"docs/results.md", R"(contact comes (\d+) m past runway 6)", "guided past"},
            {"docs/results.md",
             R"(m past runway 6's landing end, on its centre line, sinking ([\d.]+))",
             "guided sink"},
            {"docs/results.md", R"(it comes down (\d+) m short of runway 6)", "default short"},
            {"docs/results.md", R"(landing end, (\d+) m left of its centre line)", "default side"},
            {"docs/results.md", R"(It sinks ([\d.]+) m/s into it)", "default sink"},
            {"docs/players.md", R"(writes ([\d,]+) lines, \d+ KB)", "default log lines"},
            {"docs/players.md", R"(lines, (\d+) KB, in its)", "default log KB"},
            {"docs/players.md", R"(KB, in its (\d+) s)", "default seconds"},
            {"docs/players.md", R"(The demo's guided landing writes (\d+) lines)",
             "guided log lines"},
        },
        measured);
}

TEST_F(PageFigures, TheRecordedLandingIsWhatTheRecorderWrites) {
    const fs::path recording = workDirectory / "landing.vrec";
    // The recorder writes the recording to a file in workDirectory, whose size is measured once
    // the run has finished.
    const nlohmann::json summary =
        run("tests/recordings/landing.json", "landing", {"--record", recording.string()});
    const auto bytes = fs::file_size(recording);
    const double seconds = summary["seconds"].get<double>();
    // The ended field is checked because the page describes the recording as ending at the wreck.
    EXPECT_EQ(summary["ended"], "wrecked") << "the page says the recording ends at the wreck";
    const std::map<std::string, std::string> measured = {
        {"bytes", withCommas(static_cast<long long>(bytes))},
        {"seconds", fixed(seconds, 2)},
        {"MB a minute", fixed(static_cast<double>(bytes) / seconds * 60.0 / 1e6, 2)}};
    page_figures::expectClaims(
        {
            {"docs/reliability.md", R"(A recorded landing takes ([\d,]+) bytes)", "bytes"},
            {"docs/reliability.md", R"(bytes for ([\d.]+) simulated seconds)", "seconds"},
            {"docs/reliability.md", R"(wreck: ([\d.]+) MB a simulated minute)", "MB a minute"},
        },
        measured);
}

// A table of a sweep that no test above runs would go stale unseen.
TEST(PageTables, EverySweepTableIsOneATestRuns) {
    // Exactly two commands are allowed: the ones sweepWithTables builds in the default and guided
    // sweep tests. A table of any other command would be checked by nothing.
    for (const page_figures::PageTable& table : page_figures::tablesHeaded("Airstrip")) {
        EXPECT_TRUE(table.command == "volmira-sim sweep --out DIR" ||
                    table.command == "volmira-sim sweep --out DIR --landing guided")
            << table.page << ": a table of \"" << table.command << "\"";
    }
}

} // namespace
