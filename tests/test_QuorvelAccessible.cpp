// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoWidgets.h"
#include "FormTestSupport.h"
#include "QuorvelAccessible.h"
#include "QuorvelTestSupport.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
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

// Eight digits of kind without the sign cell, showing text.
void ShowText(TQuorvel &d, TDigitKind kind, const char *text)
{
    d.SetPolarityDisplay(pdNone);
    d.SetDigitCount(8);
    d.SetDigitKind(kind);
    d.SetAsString(QString::fromLatin1(text));
}

// One digit of kind with the segments lit one by one, the rest blank.
void ShowSegments(TQuorvel &d, TDigitKind kind, std::initializer_list<int> segments)
{
    ShowText(d, kind, "");
    for (const int segment : segments)
        d.Digits()->Items(5)->SetSegmentOn(segment, true);
}

INSTANTIATE_TEST_SUITE_P(Values, QuorvelAccessibleText,
    ::testing::Values(TShownTextCase { "NewDisplayShowsThePlusSign", [](TQuorvel &) {}, "+000" },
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
            "-" },
        TShownTextCase { "FourteenSegmentText", [](TQuorvel &d) { ShowText(d, dk14Segment, "Hello 42"); }, "Hello42" },
        TShownTextCase { "SixteenSegmentText", [](TQuorvel &d) { ShowText(d, dk16Segment, "[x]=%y;z"); }, "[x]=%y;z" },
        TShownTextCase { "TextWrittenBeforeTheKindChanged",
            [](TQuorvel &d) {
                ShowText(d, dk7Segment, "mixed Up");
                d.SetDigitKind(dk16Segment);
            },
            "mixedUp" },
        TShownTextCase { "FourteenSegmentNegativeNumber",
            [](TQuorvel &d) {
                d.SetDigitKind(dk14Segment);
                d.SetPolarityDisplay(pdNegative);
                d.SetLeadingZeroBlank(true);
                d.SetAsInteger(-42);
            },
            "-42" },
        TShownTextCase { "SixteenSegmentHexadecimal",
            [](TQuorvel &d) {
                d.SetDigitKind(dk16Segment);
                d.SetPolarityDisplay(pdNone);
                d.SetRadix(rxHexadecimal);
                d.SetAsInteger(0xBEEF);
            },
            "BEEF" },
        // The shape of a lower-case b: seven segments read it as their B,
        // the wider kinds as the letter it is.
        TShownTextCase { "SevenSegmentLowerCaseShapeReadsAsCapital",
            [](TQuorvel &d) {
                ShowSegments(d, dk7Segment, { segC, segD, segE, segF, segG });
            },
            "B" },
        TShownTextCase { "FourteenSegmentLowerCaseShape",
            [](TQuorvel &d) {
                ShowSegments(d, dk14Segment, { segC, segD, segE, segF, segG, segG2 });
            },
            "b" },
        TShownTextCase { "SixteenSegmentLowerCaseShape",
            [](TQuorvel &d) {
                ShowSegments(d, dk16Segment, { segD, segD2, segE, segG, segK });
            },
            "e" },
        // The diagonals alone are the X and the x; the capital is read.
        TShownTextCase { "SixteenSegmentSharedShapeReadsAsCapital",
            [](TQuorvel &d) {
                ShowSegments(d, dk16Segment, { segH, segJ, segK, segM });
            },
            "X" },
        TShownTextCase { "FourteenSegmentUnreadable",
            [](TQuorvel &d) {
                ShowSegments(d, dk14Segment, { segA, segH });
            },
            "?" }),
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

// Records the name changes the display sends to Qt's accessibility, which on
// this platform has no bridge to pass them to.
class QuorvelAccessibleEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Recorded().clear();
        AccessibleEventSink = [](QAccessibleEvent *event) {
            if (event->type() == QAccessible::NameChanged)
                Recorded().push_back(event->object());
        };
    }
    void TearDown() override { AccessibleEventSink = QAccessible::updateAccessibility; }

    // The name changes sent for object once control is back in the event
    // loop.
    static int NameChanges(const QObject *object)
    {
        QCoreApplication::processEvents();
        return int(std::count(Recorded().begin(), Recorded().end(), object));
    }

private:
    static std::vector<const QObject *> &Recorded()
    {
        static std::vector<const QObject *> events;
        return events;
    }
};

// Screen readers are told when the shown text changes, and only then.
TEST_F(QuorvelAccessibleEvents, OneNameChangePerNewText)
{
    TQuorvel display;
    AccessibleOf(&display);
    display.SetAsInteger(12);
    EXPECT_EQ(NameChanges(&display), 1);
    display.SetAsFloat(12.5); // point, digits and value in one write
    EXPECT_EQ(NameChanges(&display), 2);
    display.SetAsInteger(125);
    display.SetBrightColor(clYellow);
    EXPECT_EQ(NameChanges(&display), 2) << "the text did not change";
    display.Digits()->Items(3)->SetD(false);
    EXPECT_EQ(NameChanges(&display), 3);
    TLEDIndicator *indicator = display.Indicators()->Add();
    indicator->SetCaption(QStringLiteral("PM"));
    indicator->SetValue(true);
    EXPECT_EQ(NameChanges(&display), 4);
}

// A value written digit by digit, with its colon and sign, is announced once,
// with the text it ends at.
TEST_F(QuorvelAccessibleEvents, BurstOfWritesAnnouncesOnce)
{
    TQuorvel display;
    display.SetDigitCount(6);
    display.SetShowColon(true);
    display.SetAsInteger(0); // from here on the digits report their writes
    QAccessibleInterface *accessible = AccessibleOf(&display);
    TQuorvelDigits &digits = *display.Digits();
    for (int i = 0; i < digits.Count(); ++i) {
        digits.Items(i)->SetAsInteger(quint8(9 - i));
        digits.Items(i)->SetColon(i % 2 == 1);
        digits.Items(i)->SetDecimal(true);
    }
    digits.Items(0)->SetMinus(true);
    EXPECT_EQ(NameChanges(&display), 1);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("-8:76:54:"));
}

// A clock's colon blinks every half second: the name keeps it, and a colon
// that stays dark leaves it a second later, with one announcement.
TEST_F(QuorvelAccessibleEvents, BlinkingColonIsNoChange)
{
    TQuorvel display;
    display.SetShowColon(true);
    display.SetAsInteger(1234);
    TQuorvelDigit &colon = *display.Digits()->Items(1);
    colon.SetColon(true);
    QAccessibleInterface *accessible = AccessibleOf(&display);
    NameChanges(&display);
    const int before = NameChanges(&display);
    for (int blink = 0; blink < 3; ++blink) {
        colon.SetColon(!colon.Colon());
        EXPECT_EQ(NameChanges(&display), before);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("+2:34"));
    }
    ASSERT_FALSE(colon.Colon());
    // The announcement is what a reader waits for; the name reads anew once
    // the hold is over, which a loaded machine may see a moment earlier.
    QDeadlineTimer deadline(3000);
    while (NameChanges(&display) == before && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("+234"));
    EXPECT_EQ(NameChanges(&display), before + 1);
}

TEST_F(QuorvelAccessibleEvents, NoneWhileTheHostNamesTheDisplay)
{
    TQuorvel display;
    AccessibleOf(&display);
    display.setAccessibleName(QStringLiteral("Voltage"));
    display.SetAsInteger(13);
    EXPECT_EQ(NameChanges(&display), 0);
}

// A letter written as text is read as a letter only while its write still
// sets the digit: a figure written later with the same segments is a figure.
TEST(QuorvelAccessibleText, LaterDigitWritesForgetTheLetter)
{
    TQuorvel display;
    display.SetPolarityDisplay(pdNone);
    display.SetAsString(QStringLiteral("OIIS"));
    QAccessibleInterface *accessible = AccessibleOf(&display);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("OIIS"));
    display.SetAsInteger(115);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("0115"));
    display.Digits()->Items(0)->SetAsChar('L');
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("L115"));
    display.Digits()->Items(0)->SetA(true);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("C115"));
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
protected:
    void Run(int mode, int ticks)
    {
        ui.rgDemo->SetItemIndex(mode);
        ui.TabSheet5->SwitchMode();
        for (int i = 0; i < ticks; ++i)
            ui.TabSheet5->Step();
    }
};

// Every box, list, edit and button of the demo tells a screen reader what it
// is for; the colour buttons are named after their colours.
TEST_F(QuorvelAccessibleDemo, EveryInputHasAName)
{
    const QAccessible::Role inputs[] = { QAccessible::SpinBox, QAccessible::ComboBox, QAccessible::EditableText,
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton };
    QStringList unnamed;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        const bool input = std::find(std::begin(inputs), std::end(inputs), node->role()) != std::end(inputs);
        const QString name = node->text(QAccessible::Name);
        if (input && (name.isEmpty() || name == QLatin1String("...")))
            unnamed += node->object() ? node->object()->objectName() : QString::number(node->role());
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
    };
    walk(AccessibleOf(&form));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1String(", ")).toStdString();

    const std::pair<const char *, const char *> colourButtons[] = { { "btBevelLightColor", "Bevel Light Color" },
        { "btBevelShadowColor", "Bevel Shadow Color" }, { "btBevelColor", "Bevel Color" },
        { "btBorderColor", "Border Color" }, { "btSegmentBrightColor", "Bright Color" },
        { "btSegmentDim", "Dim Color" }, { "btSegmentBack", "Back Color" } };
    for (const auto &[objectName, name] : colourButtons) {
        auto *button = form.findChild<QWidget *>(QLatin1String(objectName));
        ASSERT_NE(button, nullptr) << objectName;
        EXPECT_EQ(AccessibleOf(button)->text(QAccessible::Name), QLatin1String(name));
    }
    auto *digitCount = form.findChild<QWidget *>(QStringLiteral("edDigitCount"));
    ASSERT_NE(digitCount, nullptr);
    EXPECT_EQ(AccessibleOf(digitCount)->text(QAccessible::Name), QStringLiteral("Digit Count"));
}

// The demo's clock, text and floating-point modes leave letters remembered
// in the digits; the fixed-point mode that follows shows only figures, and
// the name reads them as figures at every tick.
TEST_F(QuorvelAccessibleDemo, NameFollowsTheDigitsAcrossModes)
{
    enum { String = 1, Float = 2, Fixed = 3, Clock = 5 };
    Run(Clock, 6);
    Run(String, 13); // leaves "IS COOL " in the digits: I, S and O look like 1, 5 and 0
    Run(Float, 6);
    Run(Fixed, 0);
    for (int tick = 0; tick < 40; ++tick) {
        ui.TabSheet5->Step();
        const QString name = AccessibleOf(led)->text(QAccessible::Name);
        QString digits = name.section(QLatin1Char(','), 0, 0);
        ASSERT_TRUE(digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) << name.toStdString();
        digits.remove(0, 1);
        std::string shown = ShownDigits(*led).substr(1);
        shown.erase(std::remove(shown.begin(), shown.end(), '_'), shown.end());
        ASSERT_EQ(digits.toStdString(), shown) << "tick " << tick;
    }
}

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
