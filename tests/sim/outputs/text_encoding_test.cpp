// Names from outside as the pictures and the CSV files write them.

#include "sim/outputs/text_encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Row {
    const char* name;
    std::string text;
    std::string xml;
    std::string csv;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string replacement = "\xef\xbf\xbd";

class TextEncodingTest : public testing::TestWithParam<Row> {};

TEST_P(TextEncodingTest, WritesWhatEveryReaderTakes) {
    const Row& row = GetParam();
    EXPECT_EQ(sim::xmlText(row.text), row.xml);
    EXPECT_EQ(sim::csvField(row.text), row.csv);
}

const Row rows[] = {
    {"Plain", "plane 2", "plane 2", "plane 2"},
    {"Markup", "a<b & \"c\">", "a&lt;b &amp; &quot;c&quot;&gt;", "\"a<b & \"\"c\"\">\""},
    {"Comma", "x,y", "x,y", "\"x,y\""},
    {"MultiByteUtf8", "M\xc3\xbcller \xe2\x9c\x88 \xf0\x9f\x9b\xa9",
     "M\xc3\xbcller \xe2\x9c\x88 \xf0\x9f\x9b\xa9", "M\xc3\xbcller \xe2\x9c\x88 \xf0\x9f\x9b\xa9"},
    {"NotUtf8", "sc\xff.json", "sc" + replacement + ".json", "sc%FF.json"},
    // A NUL too: the text is bytes, not a C string.
    {"ControlCharacters", std::string("a\x01\tb\nc\x7f", 8),
     "a" + replacement + replacement + "b" + replacement + "c" + replacement + replacement,
     "a%01%09b%0Ac%7F%00"},
    // Once encoded, a '%' of the name is encoded too, and a comma still quoted.
    {"EncodedWithPercentAndComma", "5%,\x01", "5%," + replacement, "\"5%25,%01\""},
    {"CutSequence", "ab\xe2\x9c", "ab" + replacement + replacement, "ab%E2%9C"},
    {"Overlong", "\xc0\xaf", replacement + replacement, "%C0%AF"},
    {"Surrogate", "\xed\xa0\x80", replacement + replacement + replacement, "%ED%A0%80"},
    // Well-formed UTF-8, yet not a character XML allows.
    {"NonCharacter", "\xef\xbf\xbf", replacement, "\xef\xbf\xbf"},
    {"Empty", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, TextEncodingTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
