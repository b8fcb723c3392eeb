/*
 * Calls the module's notification entry once for each reason code and checks the registration and
 * unregistration counts kept by host. Reason 1 registers once, reason 0 unregisters once even with
 * no attach before it, and 2 and 3 do neither. Every call must return 1 and leave no native or
 * file call recorded.
 */
#include "host/stand_in.h"
#include "runtime/entry.h"

#include <gtest/gtest.h>

namespace {

// One row per reason: the value passed to the entry, and the counts expected after that single
// call.
struct NotificationCase {
    const char* name;
    unsigned long reason;
    int registrations;
    int unregistrations;
};

void PrintTo(const NotificationCase& row, std::ostream* out) { *out << row.name; }

class EntryPoint : public ::testing::TestWithParam<NotificationCase> {};

TEST_P(EntryPoint, RegistersOnAttachUnregistersOnDetachAndAlwaysSucceeds) {
    EXPECT_EQ(onModuleNotification(host::moduleHandle(), GetParam().reason), 1);
    EXPECT_EQ(host::registrationCount(), GetParam().registrations);
    EXPECT_EQ(host::unregistrationCount(), GetParam().unregistrations);
    // Nothing runs at attach: no file opened, no native called.
    EXPECT_TRUE(host::recordedCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Reasons, EntryPoint,
                         ::testing::Values(NotificationCase{"ProcessAttach", 1, 1, 0},
                                           NotificationCase{"DetachWithoutAttach", 0, 0, 1},
                                           NotificationCase{"ThreadAttach", 2, 0, 0},
                                           NotificationCase{"ThreadDetach", 3, 0, 0}),
                         [](const auto& info) { return info.param.name; });

} // namespace
