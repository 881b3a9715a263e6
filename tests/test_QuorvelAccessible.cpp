#include "FormTestSupport.h"
#include "QuorvelTestSupport.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Quorvel;

namespace {

QAccessibleInterface *AccessibleOf(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

struct TShownTextCase
{
    const char *Name;
    std::function<void(TQuorvel &)> Show;
    const char *Text;
};

class QuorvelAccessibleText : public ::testing::TestWithParam<TShownTextCase>
{
};

// The name reads the digits as a sighted user does.
TEST_P(QuorvelAccessibleText, NameIsTheShownText)
{
    TQuorvel display;
    GetParam().Show(display);
    QAccessibleInterface *accessible = AccessibleOf(&display);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(GetParam().Text));
    EXPECT_EQ(accessible->text(QAccessible::Value), QString::fromLatin1(GetParam().Text));
}

void ShowTime(TQuorvel &d)
{
    d.SetPolarityDisplay(pdNone);
    d.SetDigitCount(6);
    d.SetShowColon(true);
    d.SetAsString(QStringLiteral("123456"));
    d.Digits()->Items(1)->SetColon(true);
    d.Digits()->Items(3)->SetColon(true);
}

INSTANTIATE_TEST_SUITE_P(Values, QuorvelAccessibleText,
    ::testing::Values(
        TShownTextCase { "NewDisplayShowsThePlusSign", [](TQuorvel &) {}, "+000" },
        TShownTextCase { "NegativeFixedPoint",
            [](TQuorvel &d) {
                d.SetDigitCount(6);
                d.SetPolarityDisplay(pdNegative);
                d.SetLeadingZeroBlank(true);
                d.SetDecimalAt(2);
                d.SetAsFixed(-12.5);
            },
            "-12.50" },
        TShownTextCase { "Clock", ShowTime, "12:34:56" },
        TShownTextCase { "TextKeepsItsLetters",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdNone);
                d.SetDigitCount(5);
                d.SetAsString(QStringLiteral("HELLO"));
            },
            "HELLO" },
        TShownTextCase { "DotsOnlyWhereShown",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdNone);
                d.Digits()->Items(2)->SetDecimal(true);
            },
            "0000" },
        TShownTextCase { "SegmentsWrittenOneByOne",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdNone);
                d.SetAsString(QStringLiteral("  "));
                TQuorvelDigit *digit = d.Digits()->Items(3);
                digit->SetBlank(true);
                digit->SetG(true);
            },
            "-" }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelAccessibleName, AddsTheLitIndicatorsUnlessTheHostNamedIt)
{
    TQuorvel display;
    display.SetDigitCount(6);
    display.SetPolarityDisplay(pdNegative);
    display.SetLeadingZeroBlank(true);
    display.SetDecimalAt(2);
    display.SetAsFixed(-12.5);
    for (const auto &[caption, lit] : { std::pair { "Up", true }, { "Down", false }, { "PM", true }, { "", true } }) {
        TLEDIndicator *indicator = display.Indicators()->Add();
        indicator->SetCaption(QString::fromLatin1(caption));
        indicator->SetValue(lit);
    }
    QAccessibleInterface *accessible = AccessibleOf(&display);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("-12.50, Up, PM"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("-12.50"));

    display.setAccessibleName(QStringLiteral("Voltage"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Voltage"));
}

// Screen readers are told when the shown text changes, and only then.
TEST(QuorvelAccessibleEvents, OneNameChangePerNewText)
{
    TQuorvel display;
    AccessibleOf(&display); // a screen reader looks at it
    const int &changes = Internals(display).accessibleNameChanges;
    display.SetAsInteger(12);
    EXPECT_EQ(changes, 1);
    display.SetAsFloat(12.5); // point, digits and value in one write
    EXPECT_EQ(changes, 2);
    display.SetAsInteger(125);
    display.SetBrightColor(clYellow);
    EXPECT_EQ(changes, 2) << "the text did not change";
    display.Digits()->Items(3)->SetD(false);
    EXPECT_EQ(changes, 3);
    TLEDIndicator *indicator = display.Indicators()->Add();
    indicator->SetCaption(QStringLiteral("PM"));
    indicator->SetValue(true);
    EXPECT_EQ(changes, 4);
}

TEST(QuorvelAccessibleEvents, NoneUntilAskedNorWhileTheHostNamesTheDisplay)
{
    TQuorvel display;
    display.SetAsInteger(12);
    EXPECT_EQ(Internals(display).accessibleNameChanges, 0) << "nobody asked";
    AccessibleOf(&display);
    display.setAccessibleName(QStringLiteral("Voltage"));
    display.SetAsInteger(13);
    EXPECT_EQ(Internals(display).accessibleNameChanges, 0);
}

// What a screen reader walks: the window's tree of accessible objects, one
// line each with its role and name.
void DumpTree(QAccessibleInterface *node, int depth, QStringList &lines)
{
    lines += QString(depth * 2, QLatin1Char(' ')) + QString::number(node->role()) + QLatin1Char(' ')
        + node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            DumpTree(child, depth + 1, lines);
}

class QuorvelAccessibleDemo : public TFormTest
{
};

TEST_F(QuorvelAccessibleDemo, WindowTreeListsTheDisplayWithItsText)
{
    QStringList lines;
    DumpTree(AccessibleOf(&form), 0, lines);
    const QString name = AccessibleOf(led)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty());
    const QString display = QString::number(QAccessible::StaticText) + QLatin1Char(' ') + name;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.trimmed() == display; }))
        << lines.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("QUORVEL_DUMP_ACCESSIBLE"))
        std::printf("%s\n", qPrintable(lines.join(QLatin1Char('\n'))));
}

} // namespace
