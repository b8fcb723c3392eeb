// compare.svg read back: all of it on its canvas, and the profile drawing
// each track's height against time as its axes' tick labels read.

#include "sim/compare/compare_outputs.h"
#include "sim/outputs/svg.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::SvgPicture;
using testing_support::SvgText;
using testing_support::TickAxis;

// Frames are counted at 30 a second, so frame 300 is ten seconds in and frame 150 is five.
constexpr double frameSeconds = 1.0 / 30.0;

// Ten seconds of a descent, the world's track a little higher than the
// game's and drifting east of it; each gave its pilot a task, the world later.
class ComparePictureTest : public testing_support::PluginTest {
  protected:
    ComparePictureTest() {
        // Makes one row every 15 frames from 0 to 300 inclusive, 21 rows in all. At frame 150 (5
        // s) the game is at (-1300, -2600, 180) and the world at (-1285, -2600, 190).
        for (std::uint64_t frame = 0; frame <= 300; frame += 15) {
            const double seconds = static_cast<double>(frame) * frameSeconds;
            sim::ComparedFrame row;
            row.frame = frame;
            row.game = {-1600.0 + 60.0 * seconds, -2700.0 + 20.0 * seconds, 300.0 - 24.0 * seconds};
            row.world = {row.game.x + 3.0 * seconds, row.game.y, row.game.z + 2.0 * seconds};
            // The error grows in step with time, by sqrt(13) ≈ 3.61 a second. It is 0 at frame 0,
            // about 18.03 at 5 s and about 36.06 at 10 s, which the distance panel's rise depends
            // on.
            row.error = std::hypot(3.0 * seconds, 2.0 * seconds);
            comparison.frames.push_back(row);
        }
        // The game's task begins at frame 60 (2 s) and the world's at frame 90 (3 s).
        game.phases = {{60, "TASK_PLANE_LAND"}};
        world.phases = {{90, "TASK_PLANE_LAND"}};
    }

    // Each call rewrites compare.svg from the current members and parses it again, so a test that
    // changes comparison first sees its change in the picture.
    SvgPicture written() {
        const std::filesystem::path file = workDirectory / "compare.svg";
        sim::writeComparisonPicture(file, comparison, game, world, "landing.vrec against the world",
                                    frameSeconds);
        return testing_support::readSvg(readFile(file.string()));
    }

    sim::Comparison comparison;
    sim::FlightReads game;
    sim::FlightReads world;
};

TEST_F(ComparePictureTest, EverythingLiesOnTheCanvas) {
    const SvgPicture picture = written();
    ASSERT_GT(picture.width, 0.0);
    ASSERT_GT(picture.height, 0.0);
    const auto onCanvas = [&](double x, double y) {
        return x >= 0.0 && x <= picture.width && y >= 0.0 && y <= picture.height;
    };
    std::vector<testing_support::SvgRect> boxes = picture.rects;
    // Clip rectangles must fit the canvas just as drawn rectangles do, so both are checked as
    // plain boxes.
    boxes.insert(boxes.end(), picture.clips.begin(), picture.clips.end());
    for (const testing_support::SvgRect& box : boxes) {
        EXPECT_TRUE(onCanvas(box.x, box.y) && onCanvas(box.x + box.width, box.y + box.height))
            << "a box at " << box.x << ", " << box.y << " of " << box.width << " by " << box.height;
    }
    for (const testing_support::SvgLine& line : picture.lines) {
        EXPECT_TRUE(onCanvas(line.x1, line.y1) && onCanvas(line.x2, line.y2))
            << "a line from " << line.x1 << ", " << line.y1 << " to " << line.x2 << ", " << line.y2;
    }
    for (const testing_support::SvgPolyline& polyline : picture.polylines) {
        for (const auto& [x, y] : polyline.points) {
            EXPECT_TRUE(onCanvas(x, y))
                << "a " << polyline.stroke << " track at " << x << ", " << y;
        }
    }
    // A circle is checked by its bounding square: both the top-left and the bottom-right corner
    // must be on the canvas.
    for (const testing_support::SvgCircle& circle : picture.circles) {
        EXPECT_TRUE(onCanvas(circle.x - circle.radius, circle.y - circle.radius) &&
                    onCanvas(circle.x + circle.radius, circle.y + circle.radius))
            << "a circle at " << circle.x << ", " << circle.y;
    }
    for (const SvgText& text : picture.texts) {
        // A text's box is estimated from sim::textWidth and reaches from size above the baseline
        // down to it. With width 40 at x 100, "end" spans 60..100, "middle" 80..120, and any other
        // anchor 100..140.
        const double width = sim::textWidth(text.content, text.size);
        const double left = text.x - (text.anchor == "end"      ? width
                                      : text.anchor == "middle" ? width / 2.0
                                                                : 0.0);
        EXPECT_TRUE(onCanvas(left, text.y - text.size) && onCanvas(left + width, text.y))
            << text.content;
    }
}

// Each track's swatch in the legend stands on its label's line, in the
// track's colour, and ends before the label begins.
TEST_F(ComparePictureTest, TheLegendShowsEachTracksColourBeforeItsName) {
    const SvgPicture picture = written();
    // This relies on drawing order, with polyline 0 the game's track and polyline 1 the world's.
    const auto colourOf = [&](std::size_t track) {
        return picture.polylines.at(track).stroke; // the game's track is drawn first
    };
    const struct {
        const char* label;
        std::size_t track;
    } entries[] = {{"the game (recorded)", 0}, {"the world", 1}};
    for (const auto& entry : entries) {
        const SvgText& label = picture.text(entry.label);
        const auto swatch = std::find_if(
            picture.lines.begin(), picture.lines.end(), [&](const testing_support::SvgLine& line) {
                // A swatch is an undashed horizontal line in the track's colour whose height lies
                // within the label's text band, between y - size and the baseline y.
                return !line.dashed && line.stroke == colourOf(entry.track) && line.y1 == line.y2 &&
                       line.y1 <= label.y && line.y1 >= label.y - label.size;
            });
        ASSERT_NE(swatch, picture.lines.end()) << entry.label;
        // The swatch's right end must be left of the label but less than 10 units left of it, so
        // it reads as belonging to that label.
        EXPECT_LT(std::max(swatch->x1, swatch->x2), label.x) << entry.label;
        EXPECT_GT(std::max(swatch->x1, swatch->x2), label.x - 10.0) << entry.label;
    }
}

TEST_F(ComparePictureTest, TheProfileDrawsHeightAgainstTimeOnItsTickedAxes) {
    const SvgPicture picture = written();
    // The axes from their first and last tick labels: seconds under the
    // profile, metres left of it (the map's scale bar says metres centred).
    std::vector<std::pair<double, double>> seconds; // x, value
    std::vector<std::pair<double, double>> metres;  // y, value
    for (const SvgText& text : picture.texts) {
        // Tick labels read "value unit", split at the first space. Only middle-anchored " s" texts
        // and end-anchored " m" texts count, so other texts are skipped; std::stod parses the
        // leading number.
        const std::size_t unit = text.content.find(' ');
        if (unit == std::string::npos) {
            continue;
        }
        const std::string suffix = text.content.substr(unit);
        if (suffix == " s" && text.anchor == "middle") {
            seconds.emplace_back(text.x, std::stod(text.content));
        } else if (suffix == " m" && text.anchor == "end") {
            metres.emplace_back(text.y, std::stod(text.content));
        }
    }
    ASSERT_GE(seconds.size(), 2U);
    ASSERT_GE(metres.size(), 2U);
    // Sorting by position puts the outermost ticks at front and back, whichever order they were
    // drawn in.
    std::sort(seconds.begin(), seconds.end());
    std::sort(metres.begin(), metres.end());
    const TickAxis time{seconds.front().first, seconds.front().second, seconds.back().first,
                        seconds.back().second};
    // A tick label stands a little below its value's line, to read as centred on it.
    constexpr double tickBaseline = 3.5;
    // Subtracting the baseline offset moves each metre tick from its text's baseline to the line
    // of its value.
    const TickAxis height{metres.front().first - tickBaseline, metres.front().second,
                          metres.back().first - tickBaseline, metres.back().second};
    // SVG's y grows downward, so the greater height of 300 m must map to a smaller y than 60 m.
    EXPECT_LT(time.at(0.0), time.at(10.0)) << "later frames further right";
    EXPECT_LT(height.at(300.0), height.at(60.0)) << "a higher flight drawn higher";

    // The profile's frame: the box that holds its ticks.
    const std::vector<testing_support::SvgRect> frames = picture.rectsFilled("none");
    // The profile's frame is the first unfilled rectangle that spans from the first time tick to
    // the last.
    const auto frame = std::find_if(frames.begin(), frames.end(), [&](const auto& box) {
        return box.x <= time.firstAt && box.x + box.width >= time.lastAt;
    });
    ASSERT_NE(frame, frames.end());

    const struct {
        const char* name;
        const char* colour;
        bool game;
    } tracks[] = {{"the game", "#1f4e9c", true}, {"the world", "#e0701b", false}};
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.name);
        const auto line = std::find_if(
            picture.polylines.begin(), picture.polylines.end(), [&](const auto& polyline) {
                // Takes the first polyline in the track's colour whose first point is not left of
                // the frame. A same-coloured line that starts further left is passed over.
                return polyline.stroke == track.colour && polyline.points.front().first >= frame->x;
            });
        ASSERT_NE(line, picture.polylines.end());
        // The profile needs one point per compared row, 21 here, in row order.
        ASSERT_EQ(line->points.size(), comparison.frames.size());
        for (std::size_t i = 0; i < comparison.frames.size(); ++i) {
            const sim::ComparedFrame& row = comparison.frames[i];
            const auto [x, y] = line->points[i];
            SCOPED_TRACE(row.frame);
            // The 0.15 tolerance allows for rounding in the written coordinates. For the row at
            // frame 150, x must sit at 5 s and y at 180 m for the game or 190 m for the world.
            EXPECT_NEAR(x, time.at(static_cast<double>(row.frame) * frameSeconds), 0.15);
            EXPECT_NEAR(y, height.at(track.game ? row.game.z : row.world.z), 0.15);
            EXPECT_TRUE(x >= frame->x && x <= frame->x + frame->width && y >= frame->y &&
                        y <= frame->y + frame->height)
                << "inside the profile's frame";
        }
    }
}

// Where the world flew the recorded track, the picture says so in its title
// and shows both tracks; the distance panel draws the distance between them
// at every compared frame.
TEST_F(ComparePictureTest, SaysIdenticalOnlyWhenTheTracksMatch) {
    const sim::Comparison drifting = comparison;
    // "same" keeps the frames but puts the world exactly on the game's track with zero error;
    // "drifting" is the fixture's data unchanged.
    sim::Comparison same = comparison;
    for (sim::ComparedFrame& row : same.frames) {
        row.world = row.game;
        row.error = 0.0;
    }
    const struct {
        const char* name;
        const sim::Comparison& compared;
        bool identical;
    } cases[] = {{"drifting", drifting, false}, {"the same", same, true}};
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.name);
        // The case's data must be assigned before written(), because written() draws whatever
        // comparison holds at the time of the call.
        comparison = shown.compared;
        const SvgPicture picture = written();
        const std::string title = "landing.vrec against the world";
        // Exactly one title form appears in each case: the "identical" wording when the tracks
        // match and the bare title otherwise, both matched as whole texts.
        EXPECT_EQ(
            picture.textsSaying(title + ": the world flew the recorded track, identical").size(),
            shown.identical ? 1U : 0U);
        EXPECT_EQ(picture.textsSaying(title).size(), shown.identical ? 0U : 1U);
        const auto distance =
            std::find_if(picture.polylines.begin(), picture.polylines.end(),
                         [](const auto& polyline) { return polyline.stroke == "#444"; });
        ASSERT_NE(distance, picture.polylines.end());
        ASSERT_EQ(distance->points.size(), comparison.frames.size());
        // Growing with the error, flat where there is none.
        const double rise = distance->points.front().second - distance->points.back().second;
        if (shown.identical) {
            EXPECT_NEAR(rise, 0.0, 1e-9);
        } else {
            EXPECT_GT(rise, 0.0);
        }
    }
}

} // namespace
