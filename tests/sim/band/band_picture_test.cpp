// band.svg read back: the histogram's bars as tall as the worlds at each
// landed count, its percentiles marked upright at their values, and each
// guess's rank correlations as bars from 0 on the axis their tick labels give,
// each value written beyond its bar's end.

#include "sim/band/band_picture.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::SvgPicture;
using testing_support::SvgText;
using testing_support::TickAxis;

// Every label of the picture sits on its baseline this far below the middle
// of what it labels, as the picture writes its 9 to 11 px text.
constexpr double baselineBelowMiddle = 4.0;
// How far beyond its bar's end a correlation's value may begin.
constexpr double labelReach = 10.0;

struct Guess {
    const char* name;
    std::optional<double> landed; // its rank correlation with the landed count
};

class BandPictureTest : public testing_support::PluginTest {
  protected:
    // Six worlds of four runs: landing 0, 1 (four worlds) and 3 planes; none
    // wrecks a plane, so no guess correlates with the wrecked count.
    const std::vector<int> landedCounts = {1, 0, 1, 3, 1, 1};
    const sim::Spread landedSpread{0.0, 0.0, 1.0, 2.6, 3.0, 7.0 / 6.0, 5};
    const Guess guesses[3] = {{"steep", -0.75}, {"gentle", 0.4}, {"flat", std::nullopt}};

    // `steepWrecked`: the steep guess's correlation with the wrecked count.
    SvgPicture written(std::optional<double> steepWrecked = std::nullopt,
                       double chance = 1.96 / std::sqrt(5.0)) {
        sim::BandDraw draw;
        sim::BandReport report;
        report.countNames = {"landed", "wrecked"};
        report.landed = 0;
        report.wrecked = 1;
        report.spreads = {landedSpread, sim::Spread{}};
        report.chance = chance;
        for (const Guess& guess : guesses) {
            draw.guesses.push_back({guess.name, 0.0, 0.5, 1.0, {}});
            report.dependence.push_back(
                {guess.landed, guess.name == std::string("steep") ? steepWrecked : std::nullopt});
        }
        std::vector<sim::WorldCounts> worlds;
        for (const int landed : landedCounts) {
            worlds.push_back({4, {landed, 0}});
        }
        const std::filesystem::path file = workDirectory / "band.svg";
        sim::writeBandPicture(file, draw, worlds, report, "the band", "guided");
        return testing_support::readSvg(readFile(file.string()));
    }
};

TEST_F(BandPictureTest, HistogramBarsAreAsTallAsTheWorldsAtEachCountAndMarksStandAtTheirValues) {
    const SvgPicture picture = written();
    // The count axis from its tick labels under the bars ("0" also ends the
    // height axis, so 1 and 3 give it).
    const TickAxis counts{picture.text("1").x, 1.0, picture.text("3").x, 3.0};

    const int worldsAt[] = {1, 4, 0, 1}; // at 0, 1, 2 and 3 planes landed
    const std::vector<testing_support::SvgRect> bars = picture.rectsFilled("#9ecae1");
    ASSERT_EQ(bars.size(), std::size(worldsAt));
    const auto barAt = [&](int count) {
        for (const testing_support::SvgRect& bar : bars) {
            if (std::abs(bar.x + bar.width / 2.0 - counts.at(count)) < 0.1) {
                return bar;
            }
        }
        ADD_FAILURE() << "no bar at " << count;
        return bars.front();
    };
    const testing_support::SvgRect tallest = barAt(1);
    for (int count = 0; count < static_cast<int>(std::size(worldsAt)); ++count) {
        SCOPED_TRACE(count);
        const testing_support::SvgRect bar = barAt(count);
        EXPECT_NEAR(bar.y + bar.height, tallest.y + tallest.height, 0.1) << "on one baseline";
        EXPECT_NEAR(bar.height, tallest.height * worldsAt[count] / 4.0, 0.1);
    }

    const struct {
        const char* label;
        double value;
    } marks[] = {{"5th 0.0", 0.0}, {"median 1.0", 1.0}, {"95th 2.6", 2.6}};
    std::vector<testing_support::SvgLine> lines;
    for (const testing_support::SvgLine& line : picture.lines) {
        if (line.dashed && line.stroke == "#d62728") {
            lines.push_back(line);
        }
    }
    ASSERT_EQ(lines.size(), std::size(marks));
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.label);
        const double at = counts.at(mark.value);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
            return std::abs(line.x1 - at) < 0.1;
        });
        ASSERT_NE(line, lines.end());
        EXPECT_NEAR(line->x2, at, 0.1) << "upright";
        EXPECT_NEAR(std::max(line->y1, line->y2), tallest.y + tallest.height, 0.1)
            << "down to the baseline";
        const double top = std::min(line->y1, line->y2);
        EXPECT_LE(top, tallest.y) << "over the tallest bar";
        const SvgText& label = picture.text(mark.label);
        EXPECT_NEAR(label.x, at, 0.1);
        EXPECT_EQ(label.anchor, "middle");
        EXPECT_LT(label.y, top) << "over its line";
    }
}

TEST_F(BandPictureTest, EachCorrelationIsABarFromZeroWithItsValueBeyondItsEnd) {
    const SvgPicture picture = written();
    // One axis a panel, the landed count's on the left.
    const std::vector<SvgText> lows = picture.textsSaying("-1.0");
    const std::vector<SvgText> highs = picture.textsSaying("1.0");
    ASSERT_EQ(lows.size(), 2U);
    ASSERT_EQ(highs.size(), 2U);
    const TickAxis landed{lows[0].x, -1.0, highs[0].x, 1.0};
    const TickAxis wrecked{lows[1].x, -1.0, highs[1].x, 1.0};
    ASSERT_LT(landed.lastAt, wrecked.firstAt);
    // Each axis rises to the right, as a reader takes it to.
    EXPECT_LT(landed.firstAt, landed.lastAt);
    EXPECT_LT(wrecked.firstAt, wrecked.lastAt);
    // The panels start right of the guesses' names, which end where they stand.
    for (const Guess& guess : guesses) {
        const SvgText& name = picture.text(guess.name);
        EXPECT_EQ(name.anchor, "end") << guess.name;
        EXPECT_LT(name.x, landed.firstAt) << guess.name;
    }
    // The strongest correlation with the landed count on top, none last.
    EXPECT_LT(picture.text("steep").y, picture.text("gentle").y);
    EXPECT_LT(picture.text("gentle").y, picture.text("flat").y);

    std::vector<testing_support::SvgRect> bars = picture.rectsFilled("#fc9272");
    const std::vector<testing_support::SvgRect> rising = picture.rectsFilled("#a1d99b");
    bars.insert(bars.end(), rising.begin(), rising.end());
    ASSERT_EQ(bars.size(), 2U);
    const std::vector<SvgText> nones = picture.textsSaying("none: the count never varies");
    for (const Guess& guess : guesses) {
        SCOPED_TRACE(guess.name);
        const SvgText& name = picture.text(guess.name);
        const double middle = name.y - baselineBelowMiddle;
        // The wrecked count never varies: no guess has a bar there.
        const auto noneAt = [&](const TickAxis& axis) {
            return std::any_of(nones.begin(), nones.end(), [&](const SvgText& none) {
                return none.anchor == "start" && none.x > axis.at(0.0) &&
                       none.x < axis.at(0.0) + labelReach && std::abs(none.y - name.y) < 0.1;
            });
        };
        EXPECT_TRUE(noneAt(wrecked));
        if (!guess.landed) {
            EXPECT_TRUE(noneAt(landed));
            continue;
        }
        const double rho = *guess.landed;
        const auto bar = std::find_if(bars.begin(), bars.end(), [&](const auto& bar) {
            return std::abs(bar.y + bar.height / 2.0 - middle) < 0.1;
        });
        ASSERT_NE(bar, bars.end()) << "no bar on the row";
        EXPECT_NEAR(bar->x, std::min(landed.at(0.0), landed.at(rho)), 0.1);
        EXPECT_NEAR(bar->x + bar->width, std::max(landed.at(0.0), landed.at(rho)), 0.1);

        char text[16];
        std::snprintf(text, sizeof text, "%.2f", rho);
        const SvgText& value = picture.text(text);
        EXPECT_NEAR(value.y, name.y, 0.1) << "on the bar's row";
        // Written away from 0, so that it starts or ends past the bar.
        const double beyond = rho < 0.0 ? landed.at(rho) - value.x : value.x - landed.at(rho);
        EXPECT_EQ(value.anchor, rho < 0.0 ? "end" : "start");
        EXPECT_GE(beyond, 0.0);
        EXPECT_LT(beyond, labelReach);
    }
}

// Green on either panel is the better outcome as the guess rises: more planes
// landed, or fewer wrecked; red the worse. The steep guess lands fewer and
// wrecks fewer, gentle lands more.
TEST_F(BandPictureTest, GreenMeansTheBetterOutcomeOnBothPanels) {
    const SvgPicture picture = written(-0.5);
    const TickAxis wrecked{picture.textsSaying("-1.0")[1].x, -1.0, picture.textsSaying("1.0")[1].x,
                           1.0};
    const struct {
        const char* guess;
        bool wreckedPanel;
        const char* fill;
    } expected[] = {
        {"steep", false, "#fc9272"}, {"gentle", false, "#a1d99b"}, {"steep", true, "#a1d99b"}};
    for (const auto& bar : expected) {
        SCOPED_TRACE(std::string(bar.guess) + (bar.wreckedPanel ? ", wrecked" : ", landed"));
        const double middle = picture.text(bar.guess).y - baselineBelowMiddle;
        const std::vector<testing_support::SvgRect> filled = picture.rectsFilled(bar.fill);
        EXPECT_TRUE(std::any_of(filled.begin(), filled.end(), [&](const auto& box) {
            return std::abs(box.y + box.height / 2.0 - middle) < 0.1 &&
                   (box.x >= wrecked.at(-1.0) - 0.1) == bar.wreckedPanel;
        }));
    }
}

// Over a handful of worlds chance alone gives large rank correlations: the
// picture says so rather than let a reader rank the guesses by them.
TEST_F(BandPictureTest, WarnsWhenTooFewWorldsToRankTheGuesses) {
    const struct {
        double chance;
        bool warned;
    } cases[] = {{1.96 / std::sqrt(5.0), true}, {1.96 / std::sqrt(99.0), false}};
    for (const auto& band : cases) {
        SCOPED_TRACE(band.chance);
        const std::vector<SvgText> texts = written(std::nullopt, band.chance).texts;
        EXPECT_EQ(std::any_of(texts.begin(), texts.end(),
                              [](const SvgText& text) {
                                  return text.content.rfind("only 6 worlds", 0) == 0;
                              }),
                  band.warned);
    }
}

} // namespace
