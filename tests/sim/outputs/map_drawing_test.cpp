// The sweep's picture tells the verdicts apart by colour alone.

#include "sim/outputs/map_drawing.h"
#include "sim/verdict/verdict.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(MapDrawingTest, EveryVerdictHasAColourOfItsOwn) {
    std::set<std::string> colours;
    for (const sim::VerdictRow& row : sim::verdictRows) {
        EXPECT_TRUE(colours.insert(sim::verdictColour(row.name)).second) << row.name;
    }
    // One the judge does not give is none of theirs.
    EXPECT_FALSE(colours.contains(sim::verdictColour("unheard-of")));
}

} // namespace
