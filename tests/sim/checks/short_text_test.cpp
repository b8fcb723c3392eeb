// A name too long for a refusal keeps its start and its larger end (where a
// path keeps its file name), joined by an ellipsis: at most as long as asked,
// and never a UTF-8 character cut in two.

#include "sim/checks/short_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::string ellipsis = "\xE2\x80\xA6";

TEST(ShortText, KeepsTheStartAndTheLargerEndWithinTheLimit) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t longest;
        std::string shown;
    };
    const std::string digits = "0123456789abcdefghij"; // 20 bytes
    const std::string e = "\xC3\xA9";                  // é, two bytes
    const Case cases[] = {
        {"short enough", digits, 20, digits},
        // 4 bytes of the start, 3 of the ellipsis, 5 of the end: 12.
        {"cut", digits, 12, "0123" + ellipsis + "fghij"},
        // The start's cut would fall inside an é, and the end's too: each
        // gives the half character up rather than show it.
        {"between characters", "abc" + e + e + "defghij" + e + "wxyz", 12,
         "abc" + ellipsis + "wxyz"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string shown = sim::shortText(row.text, row.longest);
        EXPECT_EQ(shown, row.shown);
        EXPECT_LE(shown.size(), row.longest);
    }
}

} // namespace
