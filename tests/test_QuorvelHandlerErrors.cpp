// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// A host's handler that throws, from a paint or a click that Qt dispatches:
// the exception stays inside the display, the pass finishes, and one warning
// per pass carries the exception's message.

#include "QuorvelTestSupport.h"
#include <Quorvel/QuorvelErrors.h>

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

using namespace Quorvel;

namespace {

// Four digits showing 1234 and one lit indicator in the top strip.
void Configure(TQuorvel &display)
{
    display.resize(240, 90);
    display.SetTopMargin(20);
    display.SetPolarityDisplay(pdNone);
    display.SetAsInteger(1234);
    TLEDIndicator *indicator = display.Indicators()->Add();
    indicator->SetCaption(QStringLiteral("RUN"));
    indicator->SetValue(true);
}

QPoint DigitCentre(const TQuorvel &display, int index)
{
    const TRect &r = display.Digits()->Items(index)->DigitRect;
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

QPoint IndicatorCentre(const TQuorvel &display)
{
    const TRect r = display.TopIndicatorCell()->IndicatorBounds(0);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// What a handler does before it fails: paints or changes what it can, then
// throws on its own or through a writer that refuses the value.
enum class TFailure { Throws, WritesRefusedValue };

void Fail(TQuorvel &display, TFailure failure)
{
    display.SetBackColor(clYellow);
    if (failure == TFailure::Throws)
        throw std::runtime_error("handler out of order");
    display.SetBackColor(clBlack);
    display.SetAsInteger(std::numeric_limits<qint64>::min());
}

struct THandlerCase
{
    const char *Name;
    const char *Handler;
    TFailure Failure;
    // Binds a failing handler of one kind.
    std::function<void(TQuorvel &, TFailure)> Install;
    // Makes Qt dispatch the pass that calls it.
    std::function<void(TQuorvel &)> Trigger;
    int Clicks; // clicked() signals the pass emits
};

void Repaint(TQuorvel &display) { display.repaint(); }
void ClickDigit(TQuorvel &display) { QTest::mouseClick(&display, Qt::LeftButton, {}, DigitCentre(display, 1)); }
void ClickIndicator(TQuorvel &display) { QTest::mouseClick(&display, Qt::LeftButton, {}, IndicatorCentre(display)); }

void FailingPaintSegment(TQuorvel &display, TFailure failure)
{
    display.SetOnPaintSegment([failure](TQuorvel *sender, int, int, QPainter *canvas, bool) {
        canvas->setBrush(Qt::green);
        Fail(*sender, failure);
    });
}

void FailingPaintIndicator(TQuorvel &display, TFailure failure)
{
    display.SetOnPaintIndicator([failure](TQuorvel *sender, int, QPainter *canvas, bool, TRect, bool &handled) {
        canvas->setPen(Qt::green);
        handled = true;
        Fail(*sender, failure);
    });
}

void FailingDigitClick(TQuorvel &display, TFailure failure)
{
    display.SetOnDigitClick([failure](TQuorvel *sender, int) { Fail(*sender, failure); });
}

void FailingIndicatorClick(TQuorvel &display, TFailure failure)
{
    display.SetOnIndicatorClick([failure](TQuorvel *sender, int) { Fail(*sender, failure); });
}

const THandlerCase HandlerCases[] = {
    { "PaintSegmentThrows", "OnPaintSegment", TFailure::Throws, FailingPaintSegment, Repaint, 0 },
    { "PaintSegmentWritesRefusedValue", "OnPaintSegment", TFailure::WritesRefusedValue, FailingPaintSegment, Repaint,
        0 },
    { "PaintIndicatorThrows", "OnPaintIndicator", TFailure::Throws, FailingPaintIndicator, Repaint, 0 },
    { "PaintIndicatorWritesRefusedValue", "OnPaintIndicator", TFailure::WritesRefusedValue, FailingPaintIndicator,
        Repaint, 0 },
    { "DigitClickThrows", "OnDigitClick", TFailure::Throws, FailingDigitClick, ClickDigit, 1 },
    { "DigitClickWritesRefusedValue", "OnDigitClick", TFailure::WritesRefusedValue, FailingDigitClick, ClickDigit, 1 },
    { "IndicatorClickThrows", "OnIndicatorClick", TFailure::Throws, FailingIndicatorClick, ClickIndicator, 1 },
    { "IndicatorClickWritesRefusedValue", "OnIndicatorClick", TFailure::WritesRefusedValue, FailingIndicatorClick,
        ClickIndicator, 1 },
};

void PrintTo(const THandlerCase &handlerCase, std::ostream *out) { *out << handlerCase.Name; }

class QuorvelHandlerErrors : public ::testing::TestWithParam<THandlerCase>
{
protected:
    void SetUp() override
    {
        Configure(shown.display);
        Configure(reference.display);
        QApplication::processEvents();
        TWarnings::Messages().clear();
    }

    TLaidOutDisplay shown;
    TLaidOutDisplay reference;
};

TEST_P(QuorvelHandlerErrors, StayInsideTheDisplayAndAreReportedOncePerPass)
{
    const THandlerCase &c = GetParam();
    c.Install(shown.display, c.Failure);
    QSignalSpy clicks(&shown.display, &TQuorvel::clicked);
    TWarnings warnings;

    for (int pass = 1; pass <= 2; ++pass) {
        EXPECT_NO_THROW(c.Trigger(shown.display));
        ASSERT_EQ(TWarnings::Messages().size(), pass) << TWarnings::Messages().join('\n').toStdString();
        const QString warning = TWarnings::Messages().last();
        EXPECT_TRUE(warning.contains(QLatin1String(c.Handler))) << warning.toStdString();
        const QString expected = c.Failure == TFailure::Throws ? QStringLiteral("handler out of order")
                                                               : QStringLiteral("Integer overflow");
        EXPECT_TRUE(warning.contains(expected)) << warning.toStdString();
    }

    // The click went on to its signals.
    EXPECT_EQ(clicks.count(), 2 * c.Clicks);
    // What the handler wrote before it failed stays; the refused write
    // changed nothing.
    EXPECT_EQ(shown.display.BackColor(), c.Failure == TFailure::Throws ? clYellow : clBlack);
    EXPECT_EQ(shown.display.AsInteger(), 1234);
    EXPECT_EQ(ShownDigits(shown.display), "1234");
    // The application goes on and the display still draws.
    QApplication::processEvents();
    EXPECT_TRUE(shown.display.isVisible());
    EXPECT_EQ(shown.display.PaintPicture().size(), shown.display.size());
}

INSTANTIATE_TEST_SUITE_P(Handlers, QuorvelHandlerErrors, ::testing::ValuesIn(HandlerCases),
    [](const auto &info) { return std::string(info.param.Name); });

// A failed paint handler has no say in its element: the pass draws what it
// would draw without a handler, not half of what the handler began.
TEST_F(QuorvelHandlerErrors, AFailedPaintHandlerLeavesTheControlsOwnPicture)
{
    shown.display.SetOnPaintSegment([](TQuorvel *, int digit, int, QPainter *canvas, bool) {
        canvas->setBrush(Qt::green);
        canvas->setPen(Qt::green);
        if (digit == 2)
            throw std::runtime_error("digit 2 refused");
    });
    shown.display.SetOnPaintIndicator([](TQuorvel *, int, QPainter *canvas, bool, TRect, bool &handled) {
        canvas->setPen(Qt::green);
        handled = true;
        throw std::runtime_error("indicator refused");
    });
    TWarnings warnings;
    const QImage picture = shown.display.PaintPicture();
    ASSERT_EQ(TWarnings::Messages().size(), 1);
    EXPECT_TRUE(TWarnings::Messages().first().contains(QLatin1String("digit 2 refused")));
    // Digit 2's seven segments and the indicator failed, in one warning.
    EXPECT_TRUE(TWarnings::Messages().first().contains(QLatin1String("and 7 more")))
        << TWarnings::Messages().first().toStdString();

    // Digit 2 and the indicator's caption look as without handlers; the
    // digits whose handler returned are green.
    shown.display.SetOnPaintSegment({});
    shown.display.SetOnPaintIndicator({});
    const QImage plain = shown.display.PaintPicture();
    const TRect cell2 = shown.display.Digits()->Items(2)->DigitRect;
    const TRect caption = shown.display.TopIndicatorCell()->IndicatorBounds(0);
    for (const TRect &area : { cell2, caption })
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                ASSERT_EQ(picture.pixel(x, y), plain.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(picture.pixel(DigitCentre(shown.display, 1)), QColor(Qt::green).rgb());
}

// The value writers a host calls itself still throw.
TEST_F(QuorvelHandlerErrors, ADirectWriteStillThrows)
{
    EXPECT_THROW(shown.display.SetAsInteger(std::numeric_limits<qint64>::min()), EIntOverflow);
    EXPECT_THROW(shown.display.SetAsFloat(std::numeric_limits<double>::infinity()), EInvalidOp);
    EXPECT_EQ(ShownDigits(shown.display), "1234");
}

} // namespace
