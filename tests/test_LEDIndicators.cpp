// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>

#include <gtest/gtest.h>

#include <functional>

using namespace Quorvel;

namespace {

// Checks an indicator's starting values, the repaints its setters ask of the display, and how the
// display's list adds, deletes, indexes and assigns indicators. Add() returns an indicator with
// its defaults, and the setter tests build on exactly those values. The repaint counter belongs to
// the display and runs on, so each test reads it just before the step it examines and compares
// differences.
TEST(LEDIndicator, Defaults)
{
    TQuorvel display;
    const TLEDIndicator &indicator = *display.Indicators()->Add();
    EXPECT_TRUE(indicator.Caption().isEmpty());
    EXPECT_EQ(indicator.Placement(), ipTop);
    EXPECT_EQ(indicator.Position(), 0);
    EXPECT_EQ(indicator.FontName(), "MS Sans Serif");
    EXPECT_EQ(indicator.FontSize(), 8);
    EXPECT_EQ(indicator.FontPitch(), fpDefault);
    EXPECT_EQ(indicator.FontCharset(), 1);
    EXPECT_EQ(indicator.FontStyle(), TFontStyles(fsBold));
    EXPECT_FALSE(indicator.Value());
}

// Two writes made in turn to a new indicator. WriteCurrent has to pass the property's default, so
// a changed default must be changed in its row as well; otherwise the first write would already
// repaint.
struct TIndicatorWrite
{
    // Becomes part of the test's name, so it must be unique among the rows and made of letters,
    // digits or underscores.
    const char *Name;
    std::function<void(TLEDIndicator &)> WriteCurrent;
    std::function<void(TLEDIndicator &)> WriteNew;
};

class LEDIndicatorWriters : public ::testing::TestWithParam<TIndicatorWrite>
{
};

// The counter goes n, n, n + 1: the first write finds its value already there, the second asks for
// exactly one repaint.
TEST_P(LEDIndicatorWriters, OnlyANewValueRepaints)
{
    TQuorvel display;
    TLEDIndicator &indicator = *display.Indicators()->Add();
    const int repaints = Internals(display).Counts().Repaints;
    GetParam().WriteCurrent(indicator);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    GetParam().WriteNew(indicator);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints + 1);
}

INSTANTIATE_TEST_SUITE_P(Properties, LEDIndicatorWriters,
    ::testing::Values(TIndicatorWrite { "Caption", [](TLEDIndicator &i) { i.SetCaption(QString()); },
                          [](TLEDIndicator &i) { i.SetCaption("Up"); } },
        TIndicatorWrite { "Placement", [](TLEDIndicator &i) { i.SetPlacement(ipTop); },
            [](TLEDIndicator &i) { i.SetPlacement(ipRight); } },
        TIndicatorWrite {
            "Position", [](TLEDIndicator &i) { i.SetPosition(0); }, [](TLEDIndicator &i) { i.SetPosition(3); } },
        TIndicatorWrite { "FontName", [](TLEDIndicator &i) { i.SetFontName(QStringLiteral("MS Sans Serif")); },
            [](TLEDIndicator &i) { i.SetFontName("Arial"); } },
        TIndicatorWrite {
            "FontSize", [](TLEDIndicator &i) { i.SetFontSize(8); }, [](TLEDIndicator &i) { i.SetFontSize(10); } },
        TIndicatorWrite { "FontPitch", [](TLEDIndicator &i) { i.SetFontPitch(fpDefault); },
            [](TLEDIndicator &i) { i.SetFontPitch(fpFixed); } },
        TIndicatorWrite { "FontCharset", [](TLEDIndicator &i) { i.SetFontCharset(1); },
            [](TLEDIndicator &i) { i.SetFontCharset(204); } },
        TIndicatorWrite { "FontStyle", [](TLEDIndicator &i) { i.SetFontStyle(fsBold); },
            [](TLEDIndicator &i) { i.SetFontStyle(fsBold | fsItalic); } },
        TIndicatorWrite {
            "Value", [](TLEDIndicator &i) { i.SetValue(false); }, [](TLEDIndicator &i) { i.SetValue(true); } }),
    [](const auto &info) { return std::string(info.param.Name); });

// The single repaint comes from SetCaption(), not from Add(): afterCaption is read after two more
// indicators were added and is still just one higher.
TEST(LEDIndicators, AddingAndDeletingDoNotRepaint)
{
    TQuorvel display;
    TLEDIndicators &indicators = *display.Indicators();
    const int repaints = Internals(display).Counts().Repaints;
    indicators.Add()->SetCaption("a");
    indicators.Add();
    indicators.Add();
    const int afterCaption = Internals(display).Counts().Repaints;
    EXPECT_EQ(afterCaption, repaints + 1);
    indicators.Delete(0);
    EXPECT_EQ(indicators.Count(), 2);
    indicators.Clear();
    EXPECT_EQ(indicators.Count(), 0);
    EXPECT_EQ(Internals(display).Counts().Repaints, afterCaption);
    EXPECT_EQ(indicators.GetOwner(), &display);
}

// With one indicator, 0 is the sole valid index; 1 is the first beyond the end. The refused
// Delete() has to leave the list as it was.
TEST(LEDIndicators, IndexOutsideTheListThrows)
{
    TQuorvel display;
    display.Indicators()->Add();
    EXPECT_THROW(display.Indicators()->Items(1), EListError);
    EXPECT_THROW(display.Indicators()->Items(-1), EListError);
    EXPECT_THROW(display.Indicators()->Delete(5), EListError);
    EXPECT_EQ(display.Indicators()->Count(), 1);
}

// The source differs from the defaults in placement and value too, so the target's ipTop and false
// show that these were not carried over. The caption arrives without the repaint that SetCaption()
// asks for.
TEST(LEDIndicators, AssignCopiesTheCaptionAlone)
{
    TQuorvel display;
    TLEDIndicator &source = *display.Indicators()->Add();
    source.SetCaption("Clock");
    source.SetPlacement(ipBottom);
    source.SetValue(true);
    TLEDIndicator &target = *display.Indicators()->Add();
    // Read after the source's setters and the second Add(), so that a difference can come from
    // Assign() alone.
    const int repaints = Internals(display).Counts().Repaints;
    target.Assign(source);
    EXPECT_EQ(target.Caption(), "Clock");
    EXPECT_EQ(target.Placement(), ipTop);
    EXPECT_FALSE(target.Value());
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
}

} // namespace
