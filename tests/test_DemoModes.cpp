// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoApplication.h"
#include "DemoWidgets.h"
#include "MainWindow.h"
#include "SegmentTables.h"
#include "WindowControls.h"
#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>

using namespace Quorvel;

namespace {

// Steps the demo window through its modes by hand and compares the display's value, digits,
// settings and lit indicators with what each tick or mode switch should leave. A test picks a mode
// with Choose, advances it with Tick and reads the result back through led. The Mode numbers serve
// at once as item indices of the radio group and as indices of the first seven indicators;
// RightIndicator carries the same numbering on at 7. An expected list such as { User, Down }
// therefore means indicators 6 and 8.
enum Mode { Integer, String, Float, Fixed, Segment, Clock, User };
enum RightIndicator { Up = 7, Down = 8, Am = 9, Pm = 10 };
// One more than Pm, the highest index: seven mode indicators and four in the right strip.
constexpr int IndicatorCount = 11;

// The window with its timer stopped: every tick comes from the test.
class DemoModes : public ::testing::Test
{
protected:
    // Runs once form and ui are built but before the test body, and handles no events until the
    // timer is stopped, so the demo is still at its start when a test begins.
    void SetUp() override
    {
        ui.Timer->stop();
        led = form.Display();
    }

    // Takes an index into the whole indicator list, not a position within a strip: Lit(Up) reads
    // item 7, which stands at position 0 of the right strip.
    bool Lit(int indicator) const { return led->Indicators()->Items(indicator)->Value(); }

    // Indices of the lit indicators, in index order.
    std::vector<int> LitIndicators() const
    {
        // Comparing the complete list also catches an indicator that is lit but should be dark,
        // which a single Lit call would miss. Expected lists must be written in ascending order.
        std::vector<int> lit;
        for (int i = 0; i < led->Indicators()->Count(); ++i) {
            if (Lit(i))
                lit.push_back(i);
        }
        return lit;
    }

    // Calls Step directly instead of waiting for a timer, so the ticks are finished on return and
    // the results do not depend on how fast the machine is.
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            ui.TabSheet5->Step();
    }

    // SwitchMode takes no argument, so the item has to be selected first. Choosing the mode that
    // is already selected still runs the switch, and the reset test of the integer mode depends on
    // that.
    void Choose(int mode)
    {
        ui.rgDemo->SetItemIndex(mode);
        ui.TabSheet5->SwitchMode();
    }

    // Index 0 is the leftmost digit. With the ten digits of the start-up display, the last one is
    // index 9.
    const TQuorvelDigit *Digit(int index) const { return led->Digits()->Items(index); }

    // Must stay declared before ui: members are initialised in declaration order, and ui is built
    // from the finished form.
    TForm1 form;
    const TWindowControls ui { form };
    // Belongs to the form, its parent widget, so the fixture never deletes it.
    TQuorvel *led = nullptr;
};

// ---- Start-up ----------------------------------------------------------------

TEST_F(DemoModes, StartsInTheIntegerDemoWithOnlyItsIndicatorLit)
{
    EXPECT_EQ(ui.PageControl1->currentWidget(), ui.TabSheet5);
    EXPECT_EQ(ui.rgDemo->ItemIndex(), Integer);
    EXPECT_EQ(LitIndicators(), std::vector<int> { 0 });
    EXPECT_EQ(led->DigitCount(), 10);
    // Still zero because no tick has run; the first one would show 500.
    EXPECT_EQ(led->AsInteger(), 0);
    EXPECT_FALSE(led->ShowDecimal());
    EXPECT_FALSE(led->ShowColon());
    EXPECT_EQ(led->DecimalAt(), -1);
    EXPECT_TRUE(led->LeadingZeroBlank());
    EXPECT_EQ(led->PolarityDisplay(), pdPolarity);
}

TEST_F(DemoModes, PlacesTheDisplayAndItsMarginsAsConfigured)
{
    EXPECT_EQ(led->parentWidget(), &form);
    EXPECT_EQ(led->geometry(), QRect(40, 20, 600, 120));
    EXPECT_EQ(led->Spacing(), 4);
    EXPECT_EQ(led->SegWidth(), 6);
    EXPECT_EQ(led->LeftMargin(), 5);
    EXPECT_EQ(led->TopMargin(), 20);
    EXPECT_EQ(led->RightMargin(), 40);
    EXPECT_EQ(led->BottomMargin(), 5);
    // The slot counts match the start-up indicators exactly: seven modes along the top, four
    // entries on the right.
    EXPECT_EQ(led->TopIndicatorCell()->Count, 7);
    EXPECT_EQ(led->RightIndicatorCell()->Count, 4);
}

TEST_F(DemoModes, AddsTheElevenStartupIndicatorsInOrder)
{
    struct Row
    {
        const char *Caption;
        TIndicatorPlacement Placement;
        // Counts within one strip and starts again at 0 for the right strip, while the list index
        // runs on from 6 to 7.
        int Position;
    };
    const Row expected[IndicatorCount] = {
        { "Integer", ipTop, 0 },
        { "String", ipTop, 1 },
        { "Float", ipTop, 2 },
        { "Fixed", ipTop, 3 },
        { "Segment", ipTop, 4 },
        { "Clock", ipTop, 5 },
        { "User", ipTop, 6 },
        { "Up", ipRight, 0 },
        { "Down", ipRight, 1 },
        { "AM", ipRight, 2 },
        { "PM", ipRight, 3 },
    };
    // An assertion rather than an expectation, since the loop below reads IndicatorCount items
    // from the display's list.
    ASSERT_EQ(led->Indicators()->Count(), IndicatorCount);
    for (int i = 0; i < IndicatorCount; ++i) {
        SCOPED_TRACE(i);
        const TLEDIndicator *indicator = led->Indicators()->Items(i);
        EXPECT_EQ(indicator->Caption(), QLatin1String(expected[i].Caption));
        EXPECT_EQ(indicator->Placement(), expected[i].Placement);
        EXPECT_EQ(indicator->Position(), expected[i].Position);
        EXPECT_EQ(indicator->FontSize(), 8);
    }
}

TEST_F(DemoModes, FillsTheCharsetListInItsFixedOrder)
{
    const char *const expected[] = {
        "ANSI_CHARSET",
        "DEFAULT_CHARSET",
        "SYMBOL_CHARSET",
        "MAC_CHARSET",
        "SHIFTJIS_CHARSET",
        "HANGEUL_CHARSET",
        "JOHAB_CHARSET",
        "GB2312_CHARSET",
        "CHINESEBIG5_CHARSET",
        "GREEK_CHARSET",
        "TURKISH_CHARSET",
        "HEBREW_CHARSET",
        "ARABIC_CHARSET",
        "BALTIC_CHARSET",
        "RUSSIAN_CHARSET",
        "THAI_CHARSET",
        "EASTEUROPE_CHARSET",
        "OEM_CHARSET",
    };
    // Stops the test on a different length, because the loop below takes its limit from the combo
    // box and would read past the end of the expected array.
    ASSERT_EQ(ui.cbCharsets->count(), int(std::size(expected)));
    for (int i = 0; i < ui.cbCharsets->count(); ++i)
        EXPECT_EQ(ui.cbCharsets->itemText(i), QLatin1String(expected[i])) << "item " << i;
    // The editor loads indicator 0 at start-up, whose charset is DEFAULT_CHARSET.
    EXPECT_EQ(ui.cbCharsets->currentText(), QLatin1String("DEFAULT_CHARSET"));
}

TEST_F(DemoModes, ListsTheScreenFontsSorted)
{
    // With an empty list the loop below would compare nothing and pass.
    ASSERT_GT(ui.cbFontNames->count(), 0);
    for (int i = 1; i < ui.cbFontNames->count(); ++i) {
        // Compares each neighbouring pair without regard to case; equal names are allowed.
        EXPECT_LE(
            QString::compare(ui.cbFontNames->itemText(i - 1), ui.cbFontNames->itemText(i), Qt::CaseInsensitive), 0)
            << "items " << i - 1 << " and " << i;
    }
    // The editor loads indicator 0: its font where installed, otherwise the
    // face Qt draws in its place.
    const QString face = QStringLiteral("MS Sans Serif");
    // findText gives -1 when the face is not installed, and the expectation then turns to the
    // family that QFontInfo reports as actually used.
    const int listed = ui.cbFontNames->findText(face);
    EXPECT_EQ(ui.cbFontNames->currentIndex(),
        listed >= 0 ? listed : ui.cbFontNames->findText(QFontInfo(QFont(face)).family()));
    // Needed besides the comparison above, which would also hold if both sides were -1.
    EXPECT_GE(ui.cbFontNames->currentIndex(), 0);
}

TEST_F(DemoModes, WindowKeepsItsMinimumAndTheDisplayKeepsItsPlaceWhenGrown)
{
    EXPECT_EQ(form.minimumSize(), QSize(700, 500));
    // A hidden window gets its resize event only when shown.
    form.show();
    form.resize(900, 700);
    QCoreApplication::processEvents();
    // A desktop may refuse the requested size. The geometry checks below assume 900 by 700, so the
    // test ends here in that case.
    ASSERT_EQ(form.size(), QSize(900, 700));
    EXPECT_EQ(led->geometry(), QRect(40, 20, 600, 120));
    // QRect::bottom() is the last row inside the rectangle, so a window 700 high ends at row 699.
    EXPECT_EQ(ui.PageControl1->geometry().bottom(), form.height() - 1);
    EXPECT_EQ(ui.PageControl1->width(), 900);
    // Adding one to the panel's last row gives the first row below it, where the page control has
    // to begin without a gap or an overlap.
    EXPECT_EQ(ui.Panel1->geometry().bottom() + 1, ui.PageControl1->y());
    EXPECT_EQ(ui.Panel1->width(), 900);
}

// ---- Paint hook and links ------------------------------------------------------

TEST_F(DemoModes, PaintsTopStripCaptionsRedWhenOnAndDarkBrownWhenOff)
{
    struct Case
    {
        int Indicator;
        bool On;
        QColor Expected;
    };
    // A colour the hook never sets. Finding it again afterwards shows that the hook left the pen
    // alone, as it must for the right strip.
    const QColor untouched(Qt::green);
    const Case cases[] = {
        { 0, true, QColor(255, 0, 0) },
        { 0, false, QColor(119, 51, 0) },
        { 6, true, QColor(255, 0, 0) },
        { 6, false, QColor(119, 51, 0) },
        { Up, true, untouched },
        { Pm, false, untouched },
    };
    // Only gives the painter a device; no pixel of it is looked at.
    QImage image(8, 8, QImage::Format_RGB32);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Indicator);
        QPainter painter(&image);
        // Set anew for each case, so that a colour left by the case before cannot pass for a
        // result.
        painter.setPen(untouched);
        bool handled = false;
        // Calls the display's handler directly and passes the on state as an argument, so the
        // indicator's own value plays no part. The hook changes the pen and leaves handled false.
        led->OnPaintIndicator()(led, c.Indicator, &painter, c.On, TRect {}, handled);
        EXPECT_EQ(painter.pen().color(), c.Expected);
        EXPECT_FALSE(handled);
    }
}

TEST_F(DemoModes, TopStripColouringFollowsAnIndicatorMovedToTheTop)
{
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(Qt::green);
    bool handled = false;
    // Am starts in the right strip, where the hook leaves the pen alone. After the move it has to
    // turn red, so the hook must go by the current placement and not by an index below 7.
    led->Indicators()->Items(Am)->SetPlacement(ipTop);
    led->OnPaintIndicator()(led, Am, &painter, true, TRect {}, handled);
    EXPECT_EQ(painter.pen().color(), QColor(255, 0, 0));
}

// Reads the palette instead of painted pixels, so the label need not be visible or repainted
// before the check.
QColor TextColor(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

// Sends the move straight to the widget and returns once it is handled. The real pointer stays
// where it is and no enter or leave events arise, so a test sees the effect of exactly this one
// move. The position is in the widget's own coordinates.
void MoveOver(QWidget *widget, QPoint position)
{
    QMouseEvent move(
        QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(DemoModes, LinksTurnRedUnderThePointerAndBlueOnlyOverPanelOrWindow)
{
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    EXPECT_EQ(TextColor(ui.lblEmail), blue);

    MoveOver(ui.lblEmail, { 2, 2 });
    EXPECT_EQ(TextColor(ui.lblEmail), red);
    EXPECT_EQ(TextColor(ui.lblWebsite), blue);

    // Leaving straight onto the page control keeps the link red.
    MoveOver(ui.PageControl1, { 100, 100 });
    EXPECT_EQ(TextColor(ui.lblEmail), red);

    // The first link is still red when the pointer reaches the second one, and a single move over
    // the panel must leave both blue.
    MoveOver(ui.lblWebsite, { 2, 2 });
    MoveOver(ui.Panel1, { ui.Panel1->width() - 3, 3 });
    EXPECT_EQ(TextColor(ui.lblEmail), blue);
    EXPECT_EQ(TextColor(ui.lblWebsite), blue);

    MoveOver(ui.lblEmail, { 2, 2 });
    MoveOver(&form, { 5, 5 });
    EXPECT_EQ(TextColor(ui.lblEmail), blue);
}

// ---- Mode 0: AsInteger ----------------------------------------------------------

TEST_F(DemoModes, IntegerDemoShowsTheRoundedSineWithUp)
{
    Tick();
    EXPECT_EQ(led->AsInteger(), 500); // sin 0.05 x 10000 = 499.79
    EXPECT_TRUE(Lit(Up));
    EXPECT_FALSE(Lit(Down));
    Tick(9);
    // Ten ticks in all make the angle 0.5, and sin 0.5 x 10000 = 4794.26, rounded down to 4794.
    EXPECT_EQ(led->AsInteger(), 4794);
}

TEST_F(DemoModes, IntegerDemoWrapsTheAngleAtTick126)
{
    Tick(125);
    EXPECT_EQ(led->AsInteger(), -332); // angle 6.25
    Tick();
    EXPECT_EQ(led->AsInteger(), 168); // angle 6.30 - 2 pi = 0.0168
    EXPECT_TRUE(Lit(Up));
    Tick();
    // The angle is now 0.0668, so the remainder of the wrap is carried on. An angle set back to
    // zero at the wrap would give 0 and then 500 instead of 168 and 668.
    EXPECT_EQ(led->AsInteger(), 668);
}

TEST_F(DemoModes, DirectionFollowsTheQuarterOfTheTurn)
{
    // The angle passes pi/2 between ticks 31 and 32, 3 pi/2 between 94 and
    // 95, and wraps at tick 126.
    for (int tick = 1; tick <= 130; ++tick) {
        Tick();
        // Tick 31 stands at 1.55 and tick 32 at 1.60, on either side of pi/2 = 1.5708; ticks 94
        // and 95 stand at 4.70 and 4.75, on either side of 4.7124. After the wrap the angle starts
        // again near zero and rises, so the second condition holds up to tick 130.
        const bool rising = tick <= 31 || tick >= 95;
        ASSERT_EQ(Lit(Up), rising) << "tick " << tick;
        ASSERT_EQ(Lit(Down), !rising) << "tick " << tick;
    }
}

// An angle in radians and whether the sine counts as rising there.
struct AngleCase
{
    double Angle;
    bool Rising;
};

// GoogleTest prints parameters with this operator. Six significant digits make pi/2 and its next
// neighbour both read 1.5708, so the word behind the number is what tells the two cases apart.
std::ostream &operator<<(std::ostream &out, const AngleCase &c)
{
    return out << "angle " << c.Angle << (c.Rising ? " rising" : " falling");
}

// Needs no window, because IsSineRising depends on its argument alone.
class SineDirection : public ::testing::TestWithParam<AngleCase>
{
};

TEST_P(SineDirection, IncludesTheUpperEdgeOfEachRisingQuarter)
{
    EXPECT_EQ(IsSineRising(GetParam().Angle), GetParam().Rising) << "angle " << GetParam().Angle;
}

constexpr double Pi = std::numbers::pi;

// The rising ranges are open below and closed above: (0, pi/2] and (3 pi/2, 2 pi]. nextafter gives
// the very next double, so each edge is tested with no gap. Anything beyond 2 pi counts as not
// rising, which is why an angle has to be wrapped before it is asked about.
INSTANTIATE_TEST_SUITE_P(Boundaries, SineDirection,
    ::testing::Values(AngleCase { 0.0, false }, AngleCase { 1e-9, true }, AngleCase { 1.5707963267948966, true },
        AngleCase { std::nextafter(Pi / 2, 4.0), false }, AngleCase { Pi, false },
        AngleCase { 4.71238898038469, false }, AngleCase { std::nextafter(3 * Pi / 2, 7.0), true },
        AngleCase { 6.283185307179586, true }, AngleCase { std::nextafter(2 * Pi, 7.0), false }));

TEST_F(DemoModes, IntegerModeSwitchResetsTheDisplaySettings)
{
    // Gives every setting a value other than the one the switch must leave; otherwise the checks
    // below would pass even if the switch did nothing.
    led->SetDecimalAt(2);
    led->SetShowDecimal(true);
    led->SetShowColon(true);
    led->SetPolarityDisplay(pdNone);
    Choose(Integer);
    EXPECT_EQ(led->DecimalAt(), -1);
    EXPECT_FALSE(led->ShowDecimal());
    EXPECT_FALSE(led->ShowColon());
    EXPECT_EQ(led->PolarityDisplay(), pdPolarity);
}

// ---- Mode 1: AsString -----------------------------------------------------------

TEST_F(DemoModes, StringDemoScrollsOneCharacterPerTick)
{
    Choose(String);
    EXPECT_EQ(led->PolarityDisplay(), pdNone);
    EXPECT_EQ(LitIndicators(), std::vector<int> { String });
    Tick();
    EXPECT_EQ(led->AsString(), QStringLiteral("MERVAN  LED IS COOL   "));
    Tick();
    EXPECT_EQ(led->AsString(), QStringLiteral("ERVAN  LED IS COOL   M"));
    // The text with its three trailing blanks has 22 characters. The first tick shows it from
    // offset 0, so tick 23 is the first to show it from the start again.
    Tick(21);
    EXPECT_EQ(led->AsString(), QStringLiteral("MERVAN  LED IS COOL   "));
}

TEST_F(DemoModes, StringDemoContinuesWhereItStopped)
{
    Choose(String);
    Tick(3);
    Choose(Integer);
    Tick();
    Choose(String);
    // The three earlier ticks showed offsets 0, 1 and 2. This one shows offset 3, so neither the
    // integer demo in between nor the second switch resets the position.
    Tick();
    EXPECT_EQ(led->AsString(), QStringLiteral("VAN  LED IS COOL   MER"));
}

// ---- Mode 2: AsFloat ------------------------------------------------------------

struct FloatBounds
{
    int DigitCount;
    double Upper;
    double Lower;
};

std::ostream &operator<<(std::ostream &out, const FloatBounds &c) { return out << c.DigitCount << " digits"; }

// Combines the window fixture with a parameter, so each width starts with a new window and a demo
// that has not run yet.
class FloatDemo : public DemoModes, public ::testing::WithParamInterface<FloatBounds>
{
};

TEST_P(FloatDemo, FallsFromOneAndTurnsAtTheFirstValueBeyondEachBound)
{
    const FloatBounds bounds = GetParam();
    // Set before the mode is chosen, since the bounds of the demo depend on the number of digits.
    led->SetDigitCount(quint8(bounds.DigitCount));
    Choose(Float);
    Tick();
    EXPECT_DOUBLE_EQ(led->AsFloat(), 1.0);
    EXPECT_TRUE(Lit(Down));
    Tick();
    // One tenth of a decade down: 10 to the power -0.1 is 0.7943282347.
    EXPECT_NEAR(led->AsFloat(), 0.7943282347, 1e-9);

    // Down until the first value below the lower bound, then up until the
    // first value above the upper bound, then down again.
    int turns = 0;
    double previous = led->AsFloat();
    // The limit keeps a demo that never turns from looping for ever; the count after the loop then
    // reports the missing turns.
    for (int tick = 0; tick < 1000 && turns < 3; ++tick) {
        Tick();
        const double value = led->AsFloat();
        // The demo begins by falling, so it rises after an odd number of turns.
        const bool rising = turns % 2 == 1;
        if (!rising && value < bounds.Lower) {
            // The value before was still within the bound, which proves that the turn came at the
            // first value outside it. The indicator has to change on that same tick, not on the
            // next.
            ASSERT_GE(previous, bounds.Lower);
            ASSERT_TRUE(Lit(Up)) << "value " << value;
            ++turns;
        } else if (rising && value > bounds.Upper) {
            ASSERT_LE(previous, bounds.Upper);
            ASSERT_TRUE(Lit(Down)) << "value " << value;
            ++turns;
        } else {
            ASSERT_EQ(Lit(Up), rising) << "value " << value;
            ASSERT_EQ(value > previous, rising) << "value " << value;
        }
        previous = value;
    }
    EXPECT_EQ(turns, 3);
}

// For n digits the upper bound is the largest number of n - 1 figures and the lower one is 10 to
// the power -(n - 2): ten digits give 999999999 and 0.00000001, four give 999 and 0.01.
INSTANTIATE_TEST_SUITE_P(DigitCounts, FloatDemo,
    ::testing::Values(FloatBounds { 10, 999999999.0, 0.00000001 }, FloatBounds { 4, 999.0, 0.01 }));

TEST_F(DemoModes, FloatModeSwitchKeepsTheDecimalSettings)
{
    // Unlike the integer mode, this switch leaves the decimal settings as they were; it still
    // turns the colon off and restores the polarity display.
    led->SetDecimalAt(2);
    led->SetShowDecimal(true);
    led->SetShowColon(true);
    Choose(Float);
    EXPECT_EQ(led->DecimalAt(), 2);
    EXPECT_TRUE(led->ShowDecimal());
    EXPECT_FALSE(led->ShowColon());
    EXPECT_EQ(led->PolarityDisplay(), pdPolarity);
}

// ---- Mode 3: AsFixed ------------------------------------------------------------

TEST_F(DemoModes, FixedDemoShowsTheUnroundedSineWithThreeDecimals)
{
    Choose(Fixed);
    EXPECT_TRUE(led->ShowDecimal());
    EXPECT_EQ(led->DecimalAt(), 3);
    Tick();
    // The same sine value that the integer demo rounds to 500 keeps its fraction here.
    EXPECT_NEAR(led->AsFixed(), 499.7916927, 1e-6);
    EXPECT_TRUE(Lit(Up));
}

TEST_F(DemoModes, IntegerAndFixedDemosShareOneSineWave)
{
    Tick();
    Choose(Fixed);
    Tick();
    // The second tick overall, at angle 0.10, although it is the first in this mode. The third
    // tick, back in integer mode, is at 0.15 and gives 1494, so a mode switch does not restart the
    // angle.
    EXPECT_NEAR(led->AsFixed(), 998.3341665, 1e-6);
    Choose(Integer);
    Tick();
    EXPECT_EQ(led->AsInteger(), 1494);
}

// ---- Mode 4: segment walk -------------------------------------------------------

class SegmentWalk : public DemoModes, public ::testing::WithParamInterface<TDigitKind>
{
};

TEST_P(SegmentWalk, LightsOneFlagOfTheKindOnEveryDigitInTurn)
{
    led->SetDigitKind(GetParam());
    // The length of one full walk, which differs with the digit kind.
    const int flags = FlagCountOf(GetParam());
    Choose(Segment);
    EXPECT_TRUE(led->ShowDecimal());
    EXPECT_TRUE(led->ShowColon());
    EXPECT_EQ(led->PolarityDisplay(), pdNone);
    // A to G, the decimal point, the colon, the kind's further segments,
    // then A again.
    for (int tick = 0; tick <= flags; ++tick) {
        Tick();
        // The ticks count from zero, so tick 0 lights flag 0. The loop runs one tick beyond the
        // last flag, where the remainder is 0 again, and so checks the wrap as well.
        const int lit = tick % flags;
        for (int d = 0; d < led->Digits()->Count(); ++d) {
            // Looks at every flag of the digit, so a segment left lit from the tick before fails
            // the test too.
            for (int flag = 0; flag < flags; ++flag)
                ASSERT_EQ(Digit(d)->SegmentOn(flag), flag == lit) << "tick " << tick << " digit " << d;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SegmentWalk, ::testing::Values(dk7Segment, dk14Segment, dk16Segment));

TEST_F(DemoModes, SegmentWalkStartsOverWhenTheKindLosesItsFlag)
{
    led->SetDigitKind(dk16Segment);
    Choose(Segment);
    // Leads the walk beyond the seven segments, the decimal point and the colon, to a flag that a
    // 7-segment digit does not have. The next tick must then begin at A instead of using the old
    // position.
    Tick(12);
    led->SetDigitKind(dk7Segment);
    Tick();
    EXPECT_TRUE(Digit(0)->A());
    EXPECT_FALSE(Digit(0)->Decimal());
}

TEST_F(DemoModes, SegmentDemoContinuesWithTheNextSegment)
{
    Choose(Segment);
    Tick(2);
    Choose(User);
    // Ticks of the user mode must not move the walk: A and B were lit before, so C comes next.
    Tick(3);
    Choose(Segment);
    Tick();
    EXPECT_TRUE(Digit(0)->C());
    EXPECT_FALSE(Digit(0)->B());
}

// ---- Mode 5: clock --------------------------------------------------------------

struct ClockCase
{
    QTime Time;
    std::array<int, 6> Digits; // hh mm ss as shown
    // The index of the one half-day indicator that must be lit, Am or Pm; the other must be dark.
    int LitHalf;
};

std::ostream &operator<<(std::ostream &out, const ClockCase &c)
{
    return out << c.Time.toString(QStringLiteral("HH:mm:ss")).toStdString();
}

class ClockDemo : public DemoModes, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(ClockDemo, ShowsTheTimeInTheRightmostSixDigits)
{
    const ClockCase &c = GetParam();
    // Replaces the system time, so the expected digits are fixed. The lambda may hold a reference
    // because the parameter outlives the test body.
    ui.TabSheet5->SetClock([&c] { return c.Time; });
    Choose(Clock);
    Tick();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // With ten digits the six of the clock begin at index 4.
        const TQuorvelDigit *digit = Digit(4 + i);
        EXPECT_EQ(digit->AsInteger(), c.Digits[i]);
        // Checks the drawn pattern as well as the value, so a digit with the right number but
        // wrong segments is noticed.
        for (int segment = 0; segment < SegmentCount; ++segment)
            EXPECT_EQ(digit->SegmentOn(segment), DigitMap[c.Digits[i]][segment]) << "segment " << segment;
    }
    for (int d = 0; d < 4; ++d)
        EXPECT_TRUE(Digit(d)->Blank()) << "digit " << d;
    EXPECT_EQ(Lit(Am), c.LitHalf == Am);
    EXPECT_EQ(Lit(Pm), c.LitHalf == Pm);
}

// Hours above twelve are shown less twelve, 13 as 01 and 23 as 11, while the hour 0 stays 00.
// Leading zeros are shown in all three pairs.
INSTANTIATE_TEST_SUITE_P(Times, ClockDemo,
    ::testing::Values(ClockCase { QTime(12, 34, 56), { 1, 2, 3, 4, 5, 6 }, Am },
        ClockCase { QTime(0, 5, 9), { 0, 0, 0, 5, 0, 9 }, Am }, ClockCase { QTime(13, 0, 0), { 0, 1, 0, 0, 0, 0 }, Pm },
        ClockCase { QTime(23, 59, 59), { 1, 1, 5, 9, 5, 9 }, Pm }));

TEST_F(DemoModes, ClockSwitchBlanksTheDigitsAndLightsBothColons)
{
    Tick(); // something on every digit first
    ui.TabSheet5->SetClock([] { return QTime(1, 2, 3); });
    Choose(Clock);
    EXPECT_TRUE(led->ShowColon());
    EXPECT_FALSE(led->ShowDecimal());
    EXPECT_EQ(led->PolarityDisplay(), pdNone);
    EXPECT_EQ(LitIndicators(), std::vector<int> { Clock });
    // Hours stand on digits 4 and 5, minutes on 6 and 7, seconds on 8 and 9. Each colon therefore
    // belongs to the last digit of the pair before it.
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(Digit(d)->Colon(), d == 5 || d == 7) << "digit " << d;
    // Digits 5 and 7 are left out because their colons are lit. No tick has run since the switch,
    // so the time itself is not shown yet.
    for (int d : { 0, 1, 2, 3, 4, 6, 8, 9 })
        EXPECT_TRUE(Digit(d)->Blank()) << "digit " << d;
}

TEST_F(DemoModes, ClockColonsBlinkTogether)
{
    Choose(Clock);
    for (int tick = 1; tick <= 4; ++tick) {
        Tick();
        // The switch leaves the colons lit, so the first tick puts them out and every second one
        // lights them again.
        const bool on = tick % 2 == 0;
        EXPECT_EQ(Digit(5)->Colon(), on) << "tick " << tick;
        EXPECT_EQ(Digit(7)->Colon(), on) << "tick " << tick;
        EXPECT_FALSE(Digit(9)->Colon()) << "tick " << tick;
        EXPECT_TRUE(Digit(3)->Blank()) << "tick " << tick;
    }
}

TEST_F(DemoModes, ClockOnFourDigitsShowsMinutesAndSecondsOnly)
{
    // Six clock digits set against the right edge would begin at index -2 here. The hours and
    // their colon fall away, and the colon between minutes and seconds lands on digit 1.
    led->SetDigitCount(4);
    ui.TabSheet5->SetClock([] { return QTime(21, 47, 38); });
    ASSERT_NO_THROW(Choose(Clock));
    EXPECT_TRUE(Digit(1)->Colon());
    ASSERT_NO_THROW(Tick());
    const int expected[] = { 4, 7, 3, 8 };
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Digit(d)->AsInteger(), expected[d]) << "digit " << d;
    // The half of the day still comes from the full hour, 21, though no hour digit is visible.
    EXPECT_TRUE(Lit(Pm));
}

// ---- Beyond seven segments -------------------------------------------------------

TEST_F(DemoModes, SegmentKindControlsWriteWhatTheUserChooses)
{
    // Real key presses and clicks, because the test is about the path from a user's choice to the
    // display. End goes to the last entry.
    QTest::keyClick(ui.cbDigitKind, Qt::Key_End);
    EXPECT_EQ(led->DigitKind(), dk16Segment);
    QTest::keyClick(ui.cbDigitKind, Qt::Key_Up);
    EXPECT_EQ(led->DigitKind(), dk14Segment);
    QTest::keyClick(ui.cbRadix, Qt::Key_Down);
    EXPECT_EQ(led->Radix(), rxHexadecimal);
    QTest::mouseClick(ui.ckScrollText, Qt::LeftButton);
    EXPECT_EQ(led->ScrollInterval(), 250);
    QTest::mouseClick(ui.ckScrollText, Qt::LeftButton);
    // Clearing the box writes 0, the interval that means no scrolling.
    EXPECT_EQ(led->ScrollInterval(), 0);
}

TEST_F(DemoModes, SegmentKindControlsShowWhatOthersWrite)
{
    struct Case
    {
        const char *Write;
        // Changes the display behind the controls' backs. All cases act on one window in turn, so
        // a row also expects what earlier rows wrote: the octal row still shows 16 Segments.
        std::function<void()> Apply;
        const char *Kind;
        const char *Radix;
        bool Scrolls;
    };
    const Case cases[] = {
        { "start", [] {}, "7 Segments", "Decimal", false },
        { "kind", [&] { led->SetDigitKind(dk16Segment); }, "16 Segments", "Decimal", false },
        { "radix", [&] { led->SetRadix(rxOctal); }, "16 Segments", "Octal", false },
        { "scroll", [&] { led->SetScrollInterval(40); }, "16 Segments", "Octal", true },
        { "no scroll", [&] { led->SetScrollInterval(0); }, "16 Segments", "Octal", false },
        { "file", [&] { SetQuorvelProperty(*led, QStringLiteral("DigitKind"), QStringLiteral("dk14Segment")); },
            "14 Segments", "Octal", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Write);
        c.Apply();
        EXPECT_EQ(ui.cbDigitKind->currentText(), QLatin1String(c.Kind));
        EXPECT_EQ(ui.cbRadix->currentText(), QLatin1String(c.Radix));
        EXPECT_EQ(ui.ckScrollText->isChecked(), c.Scrolls);
    }
}

// Binary needs more figures than the nine digits beside the sign from the
// second tick on: 500 is 111110100, 998 has ten figures.
TEST_F(DemoModes, IntegerDemoInBinaryReportsTheOverflow)
{
    QTest::keyClick(ui.cbRadix, Qt::Key_End);
    // The label is checked beside the display's own flag on each tick, so a label that does not
    // follow the flag is noticed.
    EXPECT_EQ(ui.lblOverflow->text(), QStringLiteral("No overflow"));
    Tick();
    EXPECT_FALSE(led->Overflow());
    EXPECT_EQ(ui.lblOverflow->text(), QStringLiteral("No overflow"));
    Tick();
    EXPECT_TRUE(led->Overflow());
    EXPECT_EQ(ui.lblOverflow->text(), QStringLiteral("Overflow: figures are lost"));
}

// Gives only what the digits show at this moment, left to right, whereas AsString gives the whole
// text even when it is longer than the display.
std::string ShownCharacters(const TQuorvel &display)
{
    std::string shown;
    for (int i = 0; i < display.Digits()->Count(); ++i)
        shown += display.Digits()->Items(i)->AsChar();
    return shown;
}

// With scrolling on, the string demo writes the whole text once and the
// display moves it; the modes that set digits one by one end the scrolling.
TEST_F(DemoModes, StringDemoLetsTheDisplayScrollTheWholeText)
{
    // Must precede the tick, which decides by this setting whether the demo turns the text itself
    // or hands it over whole. In the second case there are no trailing blanks.
    led->SetScrollInterval(5);
    Choose(String);
    Tick();
    EXPECT_EQ(led->AsString(), QStringLiteral("MERVAN  LED IS COOL"));
    EXPECT_EQ(ShownCharacters(*led), "MERVAN  LE");
    // Waits inside the event loop so the display's own scrolling can run; it returns at the first
    // change and gives up after the default timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownCharacters(*led) != "MERVAN  LE"; }));
    Tick();
    EXPECT_EQ(led->AsString(), QStringLiteral("MERVAN  LED IS COOL"));

    Choose(Segment);
    Tick();
    const std::string walk = ShownCharacters(*led);
    // Ten scroll intervals of 5 ms, ample time for a scroll that had not ended to move the
    // characters.
    QTest::qWait(50);
    EXPECT_EQ(ShownCharacters(*led), walk);
    EXPECT_TRUE(Digit(0)->A());

    led->SetScrollInterval(0);
    Choose(String);
    Tick();
    // Starts at the first character because the ticks made while the display scrolled did not
    // advance the demo's own offset.
    EXPECT_EQ(led->AsString(), QStringLiteral("MERVAN  LED IS COOL   "));
}

// ---- Mode switches ------------------------------------------------------------

TEST_F(DemoModes, UserOperationKeepsTheDirectionAndTheValue)
{
    // Forty ticks bring the angle to 2.0, past pi/2.
    Tick(40); // falling
    const qint64 shown = led->AsInteger();
    ASSERT_TRUE(Lit(Down));
    Choose(User);
    EXPECT_TRUE(Lit(Down));
    EXPECT_EQ(LitIndicators(), (std::vector<int> { User, Down }));
    Tick(5);
    EXPECT_EQ(led->AsInteger(), shown);
}

TEST_F(DemoModes, OtherModeSwitchesTurnTheRightStripOff)
{
    ui.TabSheet5->SetClock([] { return QTime(15, 0, 0); });
    Choose(Clock);
    Tick();
    ASSERT_TRUE(Lit(Pm));
    Choose(Float);
    // Pm goes dark together with the mode it belonged to; the user mode is the one that keeps the
    // right strip.
    EXPECT_EQ(LitIndicators(), std::vector<int> { Float });
}

TEST_F(DemoModes, ChoosingARadioButtonRunsTheModeSwitch)
{
    // Nothing here calls SwitchMode, so the click alone has to bring about the switch.
    QTest::mouseClick(ui.rgDemo->Button(Segment), Qt::LeftButton);
    EXPECT_EQ(ui.rgDemo->ItemIndex(), Segment);
    EXPECT_EQ(LitIndicators(), std::vector<int> { Segment });
    EXPECT_TRUE(led->ShowColon());
}

TEST_F(DemoModes, ModeIndicatorClickSelectsAndSwitchesTheMode)
{
    // Passes the indicator index that the handler takes for a mode, as the two share one
    // numbering.
    led->OnIndicatorClick()(led, Clock);
    EXPECT_EQ(ui.rgDemo->ItemIndex(), Clock);
    EXPECT_EQ(LitIndicators(), std::vector<int> { Clock });
    EXPECT_TRUE(led->ShowColon());
    EXPECT_TRUE(Digit(5)->Colon());
}

TEST_F(DemoModes, ClickOnTheRunningModeRunsItsSwitchAgain)
{
    Choose(Clock);
    Tick();
    // The first tick has put the colons out. That they are lit after the click proves the switch
    // ran again although the selected item did not change.
    ASSERT_FALSE(Digit(5)->Colon());
    led->OnIndicatorClick()(led, Clock);
    EXPECT_TRUE(Digit(5)->Colon());
    EXPECT_TRUE(Digit(7)->Colon());
}

TEST_F(DemoModes, RightStripClicksChangeNothing)
{
    Tick();
    for (int index : { int(Up), int(Down), int(Am), int(Pm) }) {
        // Indices from 7 on name no mode, so the handler has to leave both the selection and the
        // lit indicators alone.
        led->OnIndicatorClick()(led, index);
        EXPECT_EQ(ui.rgDemo->ItemIndex(), Integer) << "indicator " << index;
        EXPECT_EQ(LitIndicators(), (std::vector<int> { Integer, Up })) << "indicator " << index;
    }
}

TEST_F(DemoModes, MouseClickOnAModeCaptionSwitchesTheMode)
{
    // IndicatorBounds takes a position in the strip; index and position agree for the modes. The
    // middle of the slot keeps the click clear of its edges, and the click also exercises the
    // display's search for the indicator under the pointer.
    const TRect slot = led->TopIndicatorCell()->IndicatorBounds(String);
    const QPoint inside((slot.Left + slot.Right) / 2, (slot.Top + slot.Bottom) / 2);
    QTest::mouseClick(led, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(ui.rgDemo->ItemIndex(), String);
    EXPECT_EQ(led->PolarityDisplay(), pdNone);
}

TEST_F(DemoModes, ClickOnADigitChangesNothing)
{
    // The middle of a digit lies outside both indicator strips, so no indicator may react.
    const TRect cell = Digit(5)->DigitRect;
    const QPoint inside((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    QTest::mouseClick(led, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(ui.rgDemo->ItemIndex(), Integer);
    EXPECT_EQ(LitIndicators(), std::vector<int> { Integer });
}

TEST_F(DemoModes, DeletedStartupIndicatorsAreSkipped)
{
    // Deletes from the end, so the modes up to Clock keep their indices while User and the whole
    // right strip go. Every call below then meets a missing indicator: Up for the tick, User for
    // the switch, Am or Pm for the clock.
    while (led->Indicators()->Count() > 6)
        led->Indicators()->Delete(led->Indicators()->Count() - 1);
    ASSERT_NO_THROW(Tick());
    EXPECT_EQ(led->AsInteger(), 500);
    ASSERT_NO_THROW(Choose(User));
    ASSERT_NO_THROW(led->OnIndicatorClick()(led, Clock));
    EXPECT_EQ(ui.rgDemo->ItemIndex(), Clock);
    EXPECT_NO_THROW(Tick());
}

// ---- Errors in handlers --------------------------------------------------------

TEST(HandlerErrors, AreShownWithTheirTextAndTheProgramGoesOn)
{
    QString shown;
    QTimer closer;
    // The message box blocks RunHandler in an event loop of its own, where this timer still fires.
    // It repeats every 10 ms until a box is active, notes the text and closes it; without it the
    // test would hang.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(10);
    // The exception must end inside RunHandler, after the box is closed, and not reach the caller.
    EXPECT_NO_THROW(RunHandler([] { throw EListError("List index out of bounds (11)"); }));
    EXPECT_EQ(shown, QStringLiteral("List index out of bounds (11)"));
}

} // namespace
