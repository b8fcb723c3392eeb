// The height-grid file of --ground: a good one is read whole, and each fault
// is refused with one line naming the file and what is wrong.

#include "sim/scenario/ground_file.h"
#include "tests/support/plugin_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class GroundFileTest : public testing_support::PluginTest {
  protected:
    std::filesystem::path write(const std::string& text) {
        const std::filesystem::path file = workDirectory / "ground.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(GroundFileTest, ReadsOriginSpacingSizeAndHeightsWithComments) {
    const world::HeightGrid grid = sim::loadGroundGrid(write("# sampled by hand\n"
                                                             "origin 1000 2000\n"
                                                             "spacing 100 # metres\n"
                                                             "size 3 3\n"
                                                             "10 10 10\n"
                                                             "10 40 10\n"
                                                             "10 10 10\n"));
    EXPECT_DOUBLE_EQ(grid.heightAt(1100, 2100, 0.0), 40.0);
}

// Columns run west to east and rows south to north, the southernmost row first:
// on a grid with more columns than rows and its origin's x and y apart, each
// height stands where the file puts it.
TEST_F(GroundFileTest, ReadsTheSouthernmostRowFirstEachFromTheWest) {
    const world::HeightGrid grid = sim::loadGroundGrid(write("origin 100 200\n"
                                                             "spacing 10\n"
                                                             "size 4 3\n"
                                                             "0 1 2 3\n"
                                                             "10 11 12 13\n"
                                                             "20 21 22 23\n"));
    struct Point {
        double x, y;
        double height;
    };
    const Point points[] = {{110, 210, 11}, {120, 210, 12}, {115, 210, 11.5}};
    for (const Point& point : points) {
        EXPECT_DOUBLE_EQ(grid.heightAt(point.x, point.y, -100.0), point.height)
            << point.x << ", " << point.y;
    }
    // 30 m east of its origin but only 20 m north.
    EXPECT_DOUBLE_EQ(grid.heightAt(110, 225, -100.0), -100.0);
}

struct Fault {
    const char* name;
    const char* text;
    const char* message;
};

class GroundFileFaultTest : public GroundFileTest, public testing::WithParamInterface<Fault> {};

TEST_P(GroundFileFaultTest, IsRefusedWithOneLine) {
    const std::filesystem::path file = write(GetParam().text);
    try {
        sim::loadGroundGrid(file);
        FAIL() << "accepted";
    } catch (const sim::InputError& error) {
        EXPECT_EQ(error.what(), file.string() + ": " + GetParam().message);
    }
}

const Fault faults[] = {
    {"Empty", "", "expected \"origin\", found the end of the file"},
    {"NoSpacing", "origin 0 0\nsize 2 2\n1 1 1 1\n", "expected \"spacing\", found \"size\""},
    {"OriginNotANumber", "origin 0 north\n", "expected the origin's y, found \"north\""},
    {"SpacingZero", "origin 0 0\nspacing 0\n", "the spacing must be above 0"},
    {"SizeOfOne", "origin 0 0\nspacing 10\nsize 1 5\n",
     "the number of columns must be a whole number from 2 to 10000"},
    {"SizeNotWhole", "origin 0 0\nspacing 10\nsize 2 2.5\n",
     "the number of rows must be a whole number from 2 to 10000"},
    {"TooFewHeights", "origin 0 0\nspacing 10\nsize 2 2\n1 2 3\n",
     "expected a height, found the end of the file"},
    {"HeightNotANumber", "origin 0 0\nspacing 10\nsize 2 2\n1 2 3 4m\n",
     "expected a height, found \"4m\""},
    {"HeightNotFinite", "origin 0 0\nspacing 10\nsize 2 2\n1 2 3 nan\n",
     "expected a height, found \"nan\""},
    {"TooManyHeights", "origin 0 0\nspacing 10\nsize 2 2\n1 2 3 4 5\n", "more heights than 2 x 2"},
    // Four million heights at most: a size of exactly that many goes on to read them.
    {"AsManyHeightsAsAllowed", "origin 0 0\nspacing 10\nsize 2000 2000\n",
     "expected a height, found the end of the file"},
    {"OneRowMoreThanAllowed", "origin 0 0\nspacing 10\nsize 2000 2001\n",
     "at most 4000000 heights (columns x rows); 2000 x 2001 is more"},
};

INSTANTIATE_TEST_SUITE_P(Faults, GroundFileFaultTest, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GroundFileTest, AMissingFileIsRefused) {
    const std::filesystem::path file = workDirectory / "absent.txt";
    EXPECT_THROW(sim::loadGroundGrid(file), sim::InputError);
}

} // namespace
