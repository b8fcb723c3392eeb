// The sweep's picture tells the verdicts apart by colour alone.

#include "sim/outputs/map_drawing.h"
#include "sim/verdict/scorecard.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(MapDrawingTest, EveryVerdictHasAColourOfItsOwn) {
    std::set<std::string> colours;
    for (const char* verdict : sim::verdicts) {
        EXPECT_TRUE(colours.insert(sim::verdictColour(verdict)).second) << verdict;
    }
    // One the judge does not give is none of theirs.
    EXPECT_FALSE(colours.contains(sim::verdictColour("unheard-of")));
}

} // namespace
