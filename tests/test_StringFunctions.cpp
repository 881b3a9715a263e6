// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "StringFunctions.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

struct IntegerCase
{
    const char *Text;
    bool Expected;
};

std::ostream &operator<<(std::ostream &out, const IntegerCase &c) { return out << '"' << c.Text << '"'; }

class IsIntegerStringTest : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(IsIntegerStringTest, AcceptsDigitsWithALeadingMinusOnly)
{
    const IntegerCase &c = GetParam();
    EXPECT_EQ(IsIntegerString(QString::fromLatin1(c.Text)), c.Expected) << "text: \"" << c.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, IsIntegerStringTest,
    ::testing::Values(
        // Passed on to the conversion, which reports them.
        IntegerCase { "", true }, IntegerCase { "-", true }, IntegerCase { "007", true }, IntegerCase { "-12", true },
        IntegerCase { "99999999999999999999", true }, IntegerCase { "1-2", false }, IntegerCase { "--5", false },
        IntegerCase { "+5", false }, IntegerCase { "1.5", false }, IntegerCase { "1e3", false },
        IntegerCase { "12a", false }, IntegerCase { " 12", false }, IntegerCase { "12 ", false },
        IntegerCase { "1 2", false }, IntegerCase { "5-", false }));

TEST(IsIntegerString, ExaminesEveryCharacterOfALongText)
{
    const QString digits(1000, u'7');
    EXPECT_TRUE(IsIntegerString(digits));
    EXPECT_FALSE(IsIntegerString(digits + u'x'));
}

TEST(IsIntegerString, RefusesDigitsOutsideAscii)
{
    // ARABIC-INDIC DIGIT ONE is a digit to Unicode but not to a decimal conversion.
    EXPECT_FALSE(IsIntegerString(QString(QChar(0x0661))));
}

struct RotateCase
{
    const char *Text;
    int Count;
    const char *Expected;
};

std::ostream &operator<<(std::ostream &out, const RotateCase &c) { return out << '"' << c.Text << "\" by " << c.Count; }

class RotateStringTest : public ::testing::TestWithParam<RotateCase>
{
};

TEST_P(RotateStringTest, RotatesByCountModuloLength)
{
    const RotateCase &c = GetParam();
    EXPECT_EQ(RotateString(QString::fromLatin1(c.Text), c.Count), QString::fromLatin1(c.Expected))
        << "text: \"" << c.Text << "\" count: " << c.Count;
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateStringTest,
    ::testing::Values(RotateCase { "ABC", 0, "ABC" }, RotateCase { "ABC", 1, "BCA" }, RotateCase { "ABC", 2, "CAB" },
        RotateCase { "ABC", 3, "ABC" }, RotateCase { "ABC", 4, "BCA" }, RotateCase { "", 0, "" },
        RotateCase { "", 1, "" }, RotateCase { "", -7, "" }, RotateCase { "A", 5, "A" },
        // A negative count turns the other way.
        RotateCase { "ABC", -1, "CAB" }, RotateCase { "ABC", -4, "CAB" }, RotateCase { "ABCD", INT_MIN, "ABCD" }));

TEST(RotateString, TwentyTwoSingleStepsGiveTheScrollTextBack)
{
    const QString start = QStringLiteral("MERVAN  LED IS COOL   ");
    ASSERT_EQ(start.size(), 22);
    QString text = start;
    for (int i = 1; i < 22; ++i) {
        text = RotateString(text, 1);
        EXPECT_NE(text, start) << "after " << i << " steps";
    }
    EXPECT_EQ(RotateString(text, 1), start);
}

} // namespace
