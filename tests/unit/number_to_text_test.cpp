// SPDX-License-Identifier: MIT
// Numbers to texts, and the blank cutters.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>

#include "VantrelXML.h"

TEST(NumberToText, FixedDecimals) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // 2.375 and -1.25 are exact in binary, so both are true ties and go to the even digit: 2.38
    // and -1.2.
    const Case cases[] = {{2.375, 2, "2.38"},    {0.5, 3, "0.500"},  {7, 0, "7"},
                          {1.0 / 3, 3, "0.333"}, {-1.25, 1, "-1.2"}, {1e20, 2, "100000000000000000000.00"}};
    VantrelXML x;
    for (const auto& c : cases) {
        // Both flag values must give the same text, and the preset "old" shows that the result
        // replaces what the string held.
        for (bool flag : {true, false}) {
            std::string text = "old";
            EXPECT_EQ(x.iNumber_to_String(c.value, text, c.precision, flag), 1);
            EXPECT_EQ(text, c.text);
        }
        // Floats are checked by return code alone: 1e20 as a float is 100000002004087734272, so
        // its digits differ from the double's.
        const float f = static_cast<float>(c.value);
        std::string ftext;
        EXPECT_EQ(x.iNumber_to_String(f, ftext, c.precision, false), 1);
    }
    std::string text;
    x.iNumber_to_String(2.5f, text, 2, false);
    EXPECT_EQ(text, "2.50");
}

TEST(NumberToText, FixedDecimalsRefuseWhatDoesNotFit) {
    VantrelXML x;
    struct Case {
        double value;
        int precision;
    };
    // 1.0 with 498 decimals needs 1 + 1 + 498 = 500 characters, one more than fits; 1e300 with 250
    // needs 301 + 1 + 250 = 552.
    for (const Case c : {Case{1.0, -1}, Case{1.0, 498}, Case{1.0, 100000}, Case{1e300, 250}}) {
        std::string text = "unchanged";
        EXPECT_EQ(x.iNumber_to_String(c.value, text, c.precision, false), -10002);
        EXPECT_EQ(text, "unchanged");
        EXPECT_EQ(x.sGetLastErrormsg(), "UNEXPECTED_ERROR:");
    }
    std::string text;
    EXPECT_EQ(x.iNumber_to_String(1.0, text, 497, false), 1) << "499 characters still fit";
    EXPECT_EQ(text.size(), 499u);
}

TEST(NumberToText, DefaultFormatting) {
    VantrelXML x;
    struct Case {
        double value;
        const char* text;
    };
    // Six significant digits are kept, and the exponent form starts at 1e+06 and below 1e-04.
    for (const Case c : {Case{3.14159265, "3.14159"}, Case{100.0, "100"}, Case{0.5, "0.5"}, Case{1e7, "1e+07"},
                         Case{-0.000012345, "-1.2345e-05"}}) {
        std::string text;
        EXPECT_EQ(x.iNumber_to_String(c.value, text), 1);
        EXPECT_EQ(text, c.text);
        const float f = static_cast<float>(c.value);
        EXPECT_EQ(x.iNumber_to_String(f, text), 1);
    }
    std::string text;
    const int minus = -42;
    EXPECT_EQ(x.iNumber_to_String(minus, text), 1);
    EXPECT_EQ(text, "-42");
}

TEST(NumberToText, DoesNotDependOnTheProcessLocale) {
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // A null result means the locale was not changed, so the skip has nothing to restore.
    if (!german) GTEST_SKIP() << "no German locale on this machine";
    VantrelXML x;
    std::string fixed, streamed;
    x.iNumber_to_String(2.375, fixed, 2, false);
    x.iNumber_to_String(0.5, streamed);
    // The locale belongs to the whole process, so it is reset before the checks and later tests
    // run under "C".
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(fixed, "2.38");
    EXPECT_EQ(streamed, "0.5");
}

TEST(BlankCutters, TrailingAndLeading) {
    VantrelXML x;
    struct Case {
        const char* text;
        const char* trailing;
        const char* leading;
    };
    // Space, CR and LF count as blanks, a tab does not: "ab\t" comes back whole from both cutters.
    const Case cases[] = {
        {"ab \r\n ", "ab", "ab \r\n "}, {"   ", "", ""}, {"ab\t", "ab\t", "ab\t"},
        {"\n  ab", "\n  ab", "ab"},     {"", "", ""},
    };
    for (const auto& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.text);
        x.remove_trailling_white_char(buffer);
        EXPECT_STREQ(buffer, c.trailing);
        // The cutters change the buffer in place, so the second one needs a fresh copy.
        std::strcpy(buffer, c.text);
        x.remove_leading_white_char(buffer);
        EXPECT_STREQ(buffer, c.leading);
    }
    x.remove_trailling_white_char(nullptr);
    x.remove_leading_white_char(nullptr);
}
