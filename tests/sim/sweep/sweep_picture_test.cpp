// Where sweep.svg marks a plane's first contact: the point its runway's
// figures, past the landing end and to the left, were measured from.

#include "host/world/runways.h"
#include "sim/sweep/sweep_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(SweepPicture, MarksTheContactWhereItsRunwayFiguresPutIt) {
    const struct {
        int runway;
        double pastLandingEnd, sideways;
    } contacts[] = {{6, -456.0, 17.0}, {6, 66.0, 0.0}, {3, 300.0, -40.0}, {9, -1200.0, -5.0}};
    for (const auto& contact : contacts) {
        SCOPED_TRACE(contact.runway);
        sim::FirstContact first;
        first.runway = contact.runway;
        first.pastLandingEnd = contact.pastLandingEnd;
        first.sideways = contact.sideways;
        const world::Vec3 at = sim::whereItCameDown(first);
        const world::RunwayPosition measured =
            world::positionOnRunway(*world::findRunway(contact.runway), at.x, at.y);
        EXPECT_NEAR(measured.pastLandingEnd, contact.pastLandingEnd, 1e-6);
        EXPECT_NEAR(measured.sideways, contact.sideways, 1e-6);
    }
}

} // namespace
