// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelErrors.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Quorvel;

namespace {

// One step of the display's scroll timer, as its timeout takes it.
void ScrollTick(TQuorvel &display) { TQuorvelPrivate::Get(display).engine.ScrollTimerTick(); }

// Const, so a test can read whether the timer runs and at what interval but cannot start or stop
// it; steps go through ScrollTick.
const QTimer &ScrollTimer(const TQuorvel &display) { return *Internals(display).ScrollTimer(); }

// The characters the digits show, one a digit.
std::string Window(const TQuorvel &display)
{
    // Joined from digit 0 on, so the result compares directly with a slice of the text: "ABCDEFG"
    // moved by one cell on four digits gives "BCDE".
    std::string shown;
    for (int i = 0; i < display.Digits()->Count(); ++i)
        shown += display.Digits()->Items(i)->AsChar();
    return shown;
}

// A display of four digits scrolling text every 100 ms; the tests step it
// by hand, and no event loop runs long enough for the timer to fire.
struct TScrollingDisplay
{
    // The interval is in place before a test writes its text, so the write itself starts the
    // scroll.
    TScrollingDisplay() { display.SetScrollInterval(100); }
    TQuorvel display;
};

struct TStepsCase
{
    const char *Name;
    const char *Text;
    int Digits;
    // What the digits show after each tick, from the first on.
    std::vector<std::string> Windows;
};

class ScrollSteps : public ::testing::TestWithParam<TStepsCase>
{
};

// The first window holds for four ticks, then the text moves a cell a tick
// to its end, which holds for four ticks before the text starts over.
TEST_P(ScrollSteps, HoldAtBothEndsAndMoveACellATick)
{
    const TStepsCase &c = GetParam();
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    // The digit count comes before the text, since changing it during a scroll starts the text
    // over.
    display.SetDigitCount(c.Digits);
    display.SetAsString(c.Text);
    EXPECT_TRUE(ScrollTimer(display).isActive());
    EXPECT_EQ(ScrollTimer(display).interval(), 100);
    // A text longer than the digits is no overflow while it scrolls, because every part of it
    // comes into view.
    EXPECT_FALSE(display.Overflow());
    EXPECT_EQ(Window(display), std::string(c.Text).substr(0, size_t(c.Digits)));
    for (size_t tick = 0; tick < c.Windows.size(); ++tick) {
        ScrollTick(display);
        EXPECT_EQ(Window(display), c.Windows[tick]) << "after tick " << tick + 1;
        // The timer keeps running through the holds and the wrap to the start; the ticks
        // themselves count the holds.
        EXPECT_TRUE(ScrollTimer(display).isActive());
    }
    // The text written stays as it was.
    EXPECT_EQ(display.AsString(), c.Text);
}

// A text longer than the digits by n cells repeats every n + 9 ticks: n moves, one jump back and
// two holds of four. "ABCDEFG" on four digits has n = 3: it moves at ticks 5, 6 and 7, holds
// "DEFG" through tick 11, shows "ABCD" again at tick 12 and moves next at tick 17. The windows
// listed run to that second move, except for "OneDigit", which ends at its jump back on tick 11.
INSTANTIATE_TEST_SUITE_P(Texts, ScrollSteps,
    ::testing::Values(TStepsCase { "ThreeCellsLonger", "ABCDEFG", 4,
                          { "ABCD", "ABCD", "ABCD", "ABCD", "BCDE", "CDEF", "DEFG", "DEFG", "DEFG", "DEFG", "DEFG",
                              "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "BCDE" } },
        TStepsCase { "OneCellLonger", "HELP1", 4,
            { "HELP", "HELP", "HELP", "HELP", "ELP1", "ELP1", "ELP1", "ELP1", "ELP1", "HELP", "HELP", "HELP", "HELP",
                "HELP", "ELP1" } },
        TStepsCase { "OneDigit", "ABC", 1, { "A", "A", "A", "A", "B", "C", "C", "C", "C", "C", "A" } }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(Scrolling, HoldingTicksAskForNoRepaint)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    // Counted after the write, which may ask for repaints of its own.
    const int repaints = Internals(display).Counts().Repaints;
    for (int tick = 0; tick < 4; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    ScrollTick(display);
    // "ABCD" to "BCDE" changes all four digits, yet the move asks for a single repaint.
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints + 1);
}

TEST(Scrolling, TextsThatFitDoNotScroll)
{
    // "ABCD" fills the four digits exactly, the longest plain text that must stay still; the empty
    // text is the other end.
    for (const char *text : { "ABCD", "AB", "", "1.5" }) {
        TScrollingDisplay scrolling;
        TQuorvel &display = scrolling.display;
        display.SetAsString(text);
        EXPECT_FALSE(ScrollTimer(display).isActive()) << text;
        const std::string shown = Window(display);
        // Six ticks outlast the hold of four, so a text that scrolled by mistake would have moved.
        for (int tick = 0; tick < 6; ++tick)
            ScrollTick(display);
        EXPECT_EQ(Window(display), shown) << text;
        EXPECT_FALSE(display.Overflow()) << text;
    }
}

TEST(Scrolling, NothingScrollsWithoutAnInterval)
{
    TQuorvel display;
    display.SetAsString("ABCDEFG");
    EXPECT_FALSE(ScrollTimer(display).isActive());
    // With no interval the cells past the fourth never come into view, so the text counts as
    // overflowing.
    EXPECT_TRUE(display.Overflow());
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Window(display), "ABCD");
}

TEST(Scrolling, IntervalWrittenAfterTheTextStartsIt)
{
    TQuorvel display;
    display.SetAsString("ABCDEFG");
    // The interval applies to the text already shown: the scroll begins without a new write, and
    // the overflow it had is withdrawn.
    display.SetScrollInterval(30);
    EXPECT_TRUE(ScrollTimer(display).isActive());
    EXPECT_EQ(ScrollTimer(display).interval(), 30);
    EXPECT_FALSE(display.Overflow());
    // Four ticks of hold and one move.
    for (int tick = 0; tick < 5; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Window(display), "BCDE");
}

TEST(Scrolling, ZeroIntervalStopsAndShowsTheStart)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    // Four held ticks and two moves, so the text stands at "CDEF", away from the start, and a
    // return to "ABCD" can be seen.
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    ASSERT_EQ(Window(display), "CDEF");
    display.SetScrollInterval(0);
    EXPECT_FALSE(ScrollTimer(display).isActive());
    EXPECT_EQ(Window(display), "ABCD");
    // Once the scroll is off, the end of the text is out of reach again and the overflow returns.
    EXPECT_TRUE(display.Overflow());
    // A tick that arrives after the stop must not move the text.
    ScrollTick(display);
    EXPECT_EQ(Window(display), "ABCD");
}

TEST(Scrolling, NewIntervalStartsOverAtTheStart)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    ASSERT_EQ(Window(display), "CDEF");
    display.SetScrollInterval(40);
    EXPECT_TRUE(ScrollTimer(display).isActive());
    EXPECT_EQ(ScrollTimer(display).interval(), 40);
    EXPECT_EQ(Window(display), "ABCD");
    // The hold is counted afresh from the new interval: four ticks leave "ABCD" in place and the
    // fifth moves it. Had the old count been kept, the text would move sooner.
    for (int tick = 0; tick < 4; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Window(display), "ABCD");
    ScrollTick(display);
    EXPECT_EQ(Window(display), "BCDE");
}

struct TStopCase
{
    const char *Name;
    // Writes a value that does not scroll, whichever setter it goes through.
    std::function<void(TQuorvel &)> Write;
};

class ScrollStops : public ::testing::TestWithParam<TStopCase>
{
};

// A write of another value stops the text where it is, and later ticks
// leave that value alone.
TEST_P(ScrollStops, WhenAnotherValueIsWritten)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    // Stopped in mid-scroll, one cell in, so a leftover offset would show in the value written
    // next.
    for (int tick = 0; tick < 5; ++tick)
        ScrollTick(display);
    ASSERT_EQ(Window(display), "BCDE");
    GetParam().Write(display);
    EXPECT_FALSE(ScrollTimer(display).isActive());
    const std::string shown = ShownDigits(display);
    // Eight ticks go well past a hold of four, so a scroll still alive underneath would overwrite
    // the value.
    for (int tick = 0; tick < 8; ++tick)
        ScrollTick(display);
    EXPECT_EQ(ShownDigits(display), shown);
    EXPECT_FALSE(ScrollTimer(display).isActive());
}

// The three numeric setters replace the text by another route, while "TextThatFits" uses the same
// setter as the scrolling text and stops it by fitting in four digits.
INSTANTIATE_TEST_SUITE_P(Writers, ScrollStops,
    ::testing::Values(TStopCase { "Integer", [](TQuorvel &d) { d.SetAsInteger(42); } },
        TStopCase { "Float", [](TQuorvel &d) { d.SetAsFloat(2.5); } },
        TStopCase { "Fixed", [](TQuorvel &d) { d.SetAsFixed(-7); } },
        TStopCase { "TextThatFits", [](TQuorvel &d) { d.SetAsString("12"); } }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(Scrolling, MoreDigitsStartTheTextOver)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    ASSERT_EQ(Window(display), "CDEF");
    // Five digits leave two moves for seven characters: "ABCDE", "BCDEF", "CDEFG". The offset of
    // two from before is dropped and the first window gets its full hold.
    display.SetDigitCount(5);
    EXPECT_TRUE(ScrollTimer(display).isActive());
    EXPECT_EQ(Window(display), "ABCDE");
    for (int tick = 0; tick < 4; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Window(display), "ABCDE");
    ScrollTick(display);
    EXPECT_EQ(Window(display), "BCDEF");
    ScrollTick(display);
    EXPECT_EQ(Window(display), "CDEFG");
}

TEST(Scrolling, FewerDigitsStartTheTextOver)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    // Fewer digits drop the offset too; the fifth tick from here makes the first move, to "BCD".
    display.SetDigitCount(3);
    EXPECT_TRUE(ScrollTimer(display).isActive());
    EXPECT_EQ(Window(display), "ABC");
    for (int tick = 0; tick < 5; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Window(display), "BCD");
}

TEST(Scrolling, DigitsThatHoldTheTextStopIt)
{
    TScrollingDisplay scrolling;
    TQuorvel &display = scrolling.display;
    display.SetAsString("ABCDEFG");
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    // Seven digits for seven characters is an exact fit, so nothing is left to scroll.
    display.SetDigitCount(7);
    EXPECT_FALSE(ScrollTimer(display).isActive());
    EXPECT_EQ(Window(display), "ABCDEFG");
    for (int tick = 0; tick < 6; ++tick)
        ScrollTick(display);
    EXPECT_EQ(Window(display), "ABCDEFG");
    // Fewer digits again: the text scrolls again.
    display.SetDigitCount(6);
    // The display kept the whole text, so taking one digit away is enough to start the scroll
    // again without a new write.
    EXPECT_TRUE(ScrollTimer(display).isActive());
    EXPECT_EQ(Window(display), "ABCDEF");
}

TEST(Scrolling, NegativeIntervalThrowsAndChangesNothing)
{
    // -1 is the nearest value refused and INT_MIN the furthest.
    for (int invalid : { -1, -100, INT_MIN }) {
        TScrollingDisplay scrolling;
        TQuorvel &display = scrolling.display;
        display.SetAsString("ABCDEFG");
        // One cell into the scroll, so a restart caused by the refused write would show as "ABCD".
        for (int tick = 0; tick < 5; ++tick)
            ScrollTick(display);
        // The spies are made after the setup, so they count just the signals of the refused write.
        QSignalSpy intervalChanged(&display, &TQuorvel::ScrollIntervalChanged);
        QSignalSpy overflowChanged(&display, &TQuorvel::OverflowChanged);
        EXPECT_THROW(display.SetScrollInterval(invalid), ERangeError) << invalid;
        EXPECT_EQ(display.ScrollInterval(), 100);
        EXPECT_TRUE(ScrollTimer(display).isActive());
        EXPECT_EQ(ScrollTimer(display).interval(), 100);
        EXPECT_EQ(Window(display), "BCDE");
        EXPECT_FALSE(display.Overflow());
        EXPECT_EQ(intervalChanged.count(), 0);
        EXPECT_EQ(overflowChanged.count(), 0);
        // The scroll goes on from where it was.
        ScrollTick(display);
        // The very next tick moves the text, which shows that no new hold was started.
        EXPECT_EQ(Window(display), "CDEF");
    }
}

TEST(Scrolling, IntervalChangedOncePerChange)
{
    TQuorvel display;
    display.SetAsString("ABCDEFG");
    QSignalSpy intervalChanged(&display, &TQuorvel::ScrollIntervalChanged);
    // Six writes, four changes: the second 20 and the second 0 repeat the current interval and are
    // not told.
    const int writes[] = { 20, 20, 35, 0, 0, 20 };
    const std::vector<int> expected { 20, 35, 0, 20 };
    for (int value : writes)
        display.SetScrollInterval(value);
    std::vector<int> told;
    // Each entry of the spy holds one signal's arguments, the first being the new interval.
    for (const QList<QVariant> &arguments : intervalChanged)
        told.push_back(arguments.at(0).toInt());
    EXPECT_EQ(told, expected);
    EXPECT_EQ(display.ScrollInterval(), 20);
}

// ---- Repaints ------------------------------------------------------------------

QRect CellRect(const TQuorvel &display, int index)
{
    // A TRect leaves out its right and bottom edge, while a QRect made from two points includes
    // both, hence the 1 taken off. A cell from 34 to 58 becomes columns 34..57; without it the
    // rectangle would reach a column into what lies beside the cell and could report damage there.
    const TRect &cell = display.Digits()->Items(index)->DigitRect;
    return QRect(QPoint(cell.Left, cell.Top), QPoint(cell.Right - 1, cell.Bottom - 1));
}

// A shown display of a fixed size that scrolls, drawn at device pixel
// ratio 1.
class ScrollDamage : public ::testing::Test
{
protected:
    ScrollDamage()
    {
        // Shared with WholePicture, so both displays have the same size and settings and their
        // pictures can be compared pixel by pixel. The interval stays outside it, as the display
        // drawn whole needs no scroll.
        Prepare(display);
        display.SetScrollInterval(100);
    }

    // Without a sign, which under pdPolarity takes digit 0's cell.
    static void Prepare(TQuorvel &shown)
    {
        shown.SetPolarityDisplay(pdNone);
        shown.resize(240, 80);
        shown.show();
    }

    // The picture of a display that was given the window's text to begin
    // with, drawn whole.
    static QImage WholePicture(const std::string &window)
    {
        TQuorvel fresh;
        Prepare(fresh);
        fresh.SetAsString(QString::fromStdString(window));
        // The copy has pixels of its own and so outlives the display that drew it.
        return fresh.PaintPicture(1.0).copy();
    }

    TQuorvel display;
};

struct TDamageCase
{
    const char *Text;
    // The window after the first move, and the cells that changed in it.
    const char *Moved;
    // Cell indices from 0 at the left.
    std::set<int> Changed;
};

// One step redraws just the cells whose character changed, and the picture
// it leaves is the one a whole pass draws.
TEST_F(ScrollDamage, AStepRedrawsOnlyTheChangedCells)
{
    // A cell changes when its character differs from its right neighbour's: "HEEEH" goes from
    // "HEEE" to "EEEH", so cells 0 and 3 change and the two in the middle keep their E. "1A1A1"
    // alternates and changes all four.
    const TDamageCase cases[] = {
        { "AAAAB", "AAAB", { 3 } },
        { "HEEEH", "EEEH", { 0, 3 } },
        { "1A1A1", "A1A1", { 0, 1, 2, 3 } },
        { "7777-", "777-", { 3 } },
    };
    for (const TDamageCase &c : cases) {
        // One display serves all the cases; each write starts its text at the first window with a
        // full hold, so the move is the fifth tick every time.
        display.SetAsString(c.Text);
        // Painting here uses up the damage left by the write, which would otherwise be drawn
        // together with the step's.
        display.PaintPicture(1.0);
        for (int tick = 0; tick < 4; ++tick)
            ScrollTick(display);
        const int passes = Internals(display).Counts().PartialPasses;
        ScrollTick(display);
        ASSERT_EQ(Window(display), c.Moved) << c.Text;
        const QImage picture = display.PaintPicture(1.0).copy();
        // The step is drawn in a single partial pass, so LastDamage describes that step alone.
        EXPECT_EQ(Internals(display).Counts().PartialPasses, passes + 1) << c.Text;
        const QRegion &damage = Internals(display).Counts().LastDamage;
        // Checked both ways: a changed cell has to be in the damage and an unchanged one has to be
        // out of it.
        for (int cell = 0; cell < 4; ++cell)
            EXPECT_EQ(damage.intersects(CellRect(display, cell)), c.Changed.count(cell) == 1)
                << c.Text << ", cell " << cell;
        // Damage that is too small would leave parts of the old characters behind, which this
        // comparison finds.
        EXPECT_TRUE(picture == WholePicture(c.Moved)) << c.Text;
    }
}

TEST_F(ScrollDamage, AStepThatChangesNothingRedrawsNothing)
{
    display.SetAsString("AAAAA");
    display.PaintPicture(1.0);
    const int passes = Internals(display).Counts().PartialPasses;
    // The fifth tick does move the text, from the first four A's to the last four, but no cell's
    // character differs, so the paint that follows has nothing to redraw.
    for (int tick = 0; tick < 5; ++tick)
        ScrollTick(display);
    const QImage picture = display.PaintPicture(1.0).copy();
    EXPECT_EQ(Internals(display).Counts().PartialPasses, passes);
    EXPECT_TRUE(picture == WholePicture("AAAA"));
}

// ---- The timer itself ----------------------------------------------------------

TEST(ScrollTimer, MovesTheTextByItself)
{
    TQuorvel display;
    display.SetScrollInterval(5);
    display.SetAsString("ABCDEFG");
    // Any moved window will do, since a slow machine may let several ticks pass between two looks
    // and miss "BCDE". This wait has to come first: "ABCD" is also the starting window, so waiting
    // for it straight away would succeed before anything had moved.
    const std::set<std::string> moved { "BCDE", "CDEF", "DEFG" };
    // Four held ticks and one move: some 25 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return moved.count(Window(display)) == 1; }, 5000)) << Window(display);
    // The end holds, then the text starts over by itself as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window(display) == "ABCD"; }, 5000)) << Window(display);
    EXPECT_TRUE(ScrollTimer(display).isActive());
}

} // namespace
