// Text from the store on its way to the log and the state dump: well-formed UTF-8 stays as it
// is, every other byte and every control character becomes "\xNN".
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/platform/PrintableText.h"

namespace {

struct Case {
    const char* name;
    std::string bytes;
    std::string text;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PrintableText : public testing::TestWithParam<Case> {};

TEST_P(PrintableText, EscapesWhatIsNotText) {
    const std::string text = engine::PrintableText(GetParam().bytes);
    EXPECT_EQ(text, GetParam().text);
    // The dump writes it without complaint.
    EXPECT_NO_THROW(engine::Json(text).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PrintableText,
    testing::Values(Case{"plain", "Alpha", "Alpha"},
                    Case{"two_three_and_four_bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2",
                         "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2"},
                    Case{"lone_bytes", "a\xff\x80z", "a\\xff\\x80z"},
                    Case{"cut_short", "\xe2\x82", "\\xe2\\x82"},
                    Case{"overlong", "\xc0\xaf", "\\xc0\\xaf"},
                    Case{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    Case{"beyond_the_last_code_point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                    Case{"controls", std::string("a\0b\n\x1b\x7f", 6), "a\\x00b\\x0a\\x1b\\x7f"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
