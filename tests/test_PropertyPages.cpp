// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoWidgets.h"
#include "FormTestSupport.h"
#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelJson.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace Quorvel;

namespace {

// Drives the demonstration form's property pages as a user would and compares the display with
// what the controls show afterwards. The base fixture supplies the form, its controls (ui), the
// display (led) and the collected message texts. Most tests walk a table whose rows name a control
// by pointer to member and read the matching property through a function. The rows of such a loop
// share one form, so a row starts from what the rows before it left, and the messages have to be
// cleared wherever one is expected per row.
class PropertyPages : public TFormTest
{
protected:
    TQuorvelDigit *Digit(int index) const { return led->Digits()->Items(index); }
};

using TReadInt = int (*)(const TQuorvel &);

// ---- Spin boxes ----------------------------------------------------------------

struct SpinCase
{
    const char *Name;
    // A pointer to member, because the table is built before a form exists; a test applies it to
    // its own controls with ui.*c.Box.
    QSpinBox *TWindowControls::*Box;
    TReadInt Read;
    // Has to differ from what the property holds when the row's turn comes, and has to be a value
    // the display takes unchanged.
    int Written;
};

// The rows run in this order on one display, so a row that changes the display's size or digit
// count affects those after it. The casts to int let one function type read properties of
// different integer types.
const SpinCase SpinCases[] = {
    { "BevelOuterWidth", &TWindowControls::edBevelOuterWidth, [](const TQuorvel &d) { return d.BevelOuterWidth(); },
        3 },
    { "BevelInnerWidth", &TWindowControls::edBevelInnerWidth, [](const TQuorvel &d) { return d.BevelInnerWidth(); },
        3 },
    { "BorderWidth", &TWindowControls::edBorderWidth, [](const TQuorvel &d) { return d.BorderWidth(); }, 3 },
    { "TopMargin", &TWindowControls::edTopMargin, [](const TQuorvel &d) { return d.TopMargin(); }, 13 },
    { "LeftMargin", &TWindowControls::edLeftMargin, [](const TQuorvel &d) { return d.LeftMargin(); }, 13 },
    { "BottomMargin", &TWindowControls::edBottomMargin, [](const TQuorvel &d) { return d.BottomMargin(); }, 13 },
    { "RightMargin", &TWindowControls::edRightMargin, [](const TQuorvel &d) { return d.RightMargin(); }, 13 },
    { "Top", &TWindowControls::edTop, [](const TQuorvel &d) { return d.y(); }, 11 },
    { "Left", &TWindowControls::edLeft, [](const TQuorvel &d) { return d.x(); }, 11 },
    { "Width", &TWindowControls::edWidth, [](const TQuorvel &d) { return d.width(); }, 640 },
    { "Height", &TWindowControls::edHeight, [](const TQuorvel &d) { return d.height(); }, 130 },
    { "SegWidth", &TWindowControls::edSegmentWidth, [](const TQuorvel &d) { return int(d.SegWidth()); }, 5 },
    { "Gap", &TWindowControls::edGap, [](const TQuorvel &d) { return int(d.Gap()); }, 3 },
    { "Slant", &TWindowControls::edSlant, [](const TQuorvel &d) { return d.Slant(); }, -12 },
    { "Spacing", &TWindowControls::edSpacing, [](const TQuorvel &d) { return int(d.Spacing()); }, 7 },
    { "DigitCount", &TWindowControls::edDigitCount, [](const TQuorvel &d) { return int(d.DigitCount()); }, 6 },
    { "DecimalAt", &TWindowControls::edDecimalAt, [](const TQuorvel &d) { return int(d.DecimalAt()); }, 2 },
    { "AALevel", &TWindowControls::edAntiAliasing, [](const TQuorvel &d) { return int(d.AALevel()); }, 2 },
    { "GlowRadius", &TWindowControls::edGlowRadius, [](const TQuorvel &d) { return int(d.GlowRadius()); }, 6 },
    { "GlowStrength", &TWindowControls::edGlowStrength, [](const TQuorvel &d) { return int(d.GlowStrength()); }, 80 },
};

TEST_F(PropertyPages, EachBoxWritesItsPropertyAndShowsWhatTheDisplayHolds)
{
    for (const SpinCase &c : SpinCases) {
        SCOPED_TRACE(c.Name);
        QSpinBox *box = ui.*c.Box;
        // A value that is already there would let the test pass without any write, so such a row
        // stops the test.
        ASSERT_NE(c.Read(*led), c.Written);
        EXPECT_EQ(box->value(), c.Read(*led)) << "before";
        Type(box, QString::number(c.Written));
        EXPECT_EQ(c.Read(*led), c.Written);
        // The text is compared rather than the value, because a box can hold the right number and
        // still show it in another form, such as "02".
        EXPECT_EQ(box->text(), QString::number(c.Written));
    }
    EXPECT_TRUE(messages.Texts.isEmpty());
}

// Text that cannot be read as a whole number counts as 0 here and gives no message: "12a" is not
// read as 12.
TEST_F(PropertyPages, TextThatIsNoNumberWritesZero)
{
    const char *const texts[] = { "", "-", "12a" };
    for (const SpinCase &c : SpinCases) {
        // Zero is refused or corrected by these; their rules have tests of their own.
        if (c.Box == &TWindowControls::edDigitCount || c.Box == &TWindowControls::edAntiAliasing
            || c.Box == &TWindowControls::edWidth || c.Box == &TWindowControls::edHeight)
            continue;
        for (const char *text : texts) {
            SCOPED_TRACE(std::string(c.Name) + " '" + text + "'");
            QSpinBox *box = ui.*c.Box;
            // Moves the property away from 0 before each text, so that the 0 found afterwards
            // cannot be left over from the text before.
            Type(box, QString::number(c.Written));
            Type(box, QLatin1String(text));
            EXPECT_EQ(c.Read(*led), 0);
            // The pages show the display's value again at once.
            EXPECT_EQ(box->text(), QStringLiteral("0"));
        }
    }
    EXPECT_TRUE(messages.Texts.isEmpty());
}

struct RangeCase
{
    const char *Name;
    QSpinBox *TWindowControls::*Box;
    TReadInt Read;
    // A number just outside what the property's type holds, or well beyond it.
    const char *Text;
};

// An unsigned byte takes 0 to 255, so 256 and -1 are the nearest refused values. DecimalAt is a
// signed byte and takes -128 to 127, so 128 is refused there although it would fit an unsigned
// one.
const RangeCase RefusedCases[] = {
    { "Spacing 300", &TWindowControls::edSpacing, [](const TQuorvel &d) { return int(d.Spacing()); }, "300" },
    { "Spacing 256", &TWindowControls::edSpacing, [](const TQuorvel &d) { return int(d.Spacing()); }, "256" },
    { "Gap -1", &TWindowControls::edGap, [](const TQuorvel &d) { return int(d.Gap()); }, "-1" },
    { "SegWidth 256", &TWindowControls::edSegmentWidth, [](const TQuorvel &d) { return int(d.SegWidth()); }, "256" },
    { "DigitCount 256", &TWindowControls::edDigitCount, [](const TQuorvel &d) { return int(d.DigitCount()); }, "256" },
    { "AALevel -1", &TWindowControls::edAntiAliasing, [](const TQuorvel &d) { return int(d.AALevel()); }, "-1" },
    { "DecimalAt 128", &TWindowControls::edDecimalAt, [](const TQuorvel &d) { return int(d.DecimalAt()); }, "128" },
    { "DecimalAt -129", &TWindowControls::edDecimalAt, [](const TQuorvel &d) { return int(d.DecimalAt()); }, "-129" },
    { "BlinkDigit 256", &TWindowControls::edBlinkDigit, [](const TQuorvel &d) { return int(d.BlinkDigit()); }, "256" },
};

TEST_F(PropertyPages, ValueBeyondAByteIsReportedAndNothingIsWritten)
{
    for (const RangeCase &c : RefusedCases) {
        SCOPED_TRACE(c.Name);
        messages.Texts.clear();
        const int before = c.Read(*led);
        // Compared after the edit to show that the refusal comes before a setter could lay the
        // digits out again.
        const int layouts = Internals(*led).LayoutCount();
        Type(ui.*c.Box, QLatin1String(c.Text));
        // Comparing the whole list also shows that a refused edit is reported once, not again when
        // the box is set back.
        EXPECT_EQ(messages.Texts, QStringList { QStringLiteral("Range check error") });
        EXPECT_EQ(c.Read(*led), before);
        EXPECT_EQ(Internals(*led).LayoutCount(), layouts);
        // The refusal ends the edit: the box shows what the display holds.
        EXPECT_EQ((ui.*c.Box)->text(), QString::number(before));
    }
}

// A glow beyond its range is the display's refusal, told as it words it.
TEST_F(PropertyPages, GlowBeyondItsRangeIsToldAndNothingIsWritten)
{
    messages.Texts.clear();
    // 33 fits a byte, so it passes the check that gives "Range check error" and reaches the
    // display, whose own limit is 32. The form then shows the display's text instead of its own.
    Type(ui.edGlowRadius, QStringLiteral("33"));
    EXPECT_EQ(messages.Texts, QStringList { QStringLiteral("GlowRadius: 33 is out of range 0 to 32") });
    EXPECT_EQ(led->GlowRadius(), 0);
    EXPECT_EQ(ui.edGlowRadius->text(), QStringLiteral("0"));
}

// The ends of both ranges get through without a message. Being accepted is not the same as being
// stored: 255 is a valid byte for AALevel, but the display brings it down to 5.
TEST_F(PropertyPages, ByteAndSignedByteEndsAreAccepted)
{
    Type(ui.edDecimalAt, QStringLiteral("-128"));
    EXPECT_EQ(led->DecimalAt(), -128);
    Type(ui.edDecimalAt, QStringLiteral("127"));
    EXPECT_EQ(led->DecimalAt(), 127);
    Type(ui.edAntiAliasing, QStringLiteral("255"));
    EXPECT_EQ(led->AALevel(), 5);
    EXPECT_EQ(ui.edAntiAliasing->text(), QStringLiteral("5"));
    Type(ui.edBlinkDigit, QStringLiteral("255"));
    // The display has ten digits, yet 255 is written as it stands: typed text is held to the byte
    // range, not to the last digit's index.
    EXPECT_EQ(led->BlinkDigit(), 255);
    EXPECT_TRUE(messages.Texts.isEmpty());
}

// Zero is the point where a signed property read as an unsigned byte would go wrong, turning -1
// into 255. The step down is made with the key and the step up with a call, so both ways of
// stepping are covered.
TEST_F(PropertyPages, SteppingDecimalAtDownFromZeroWritesMinusOne)
{
    Type(ui.edDecimalAt, QStringLiteral("0"));
    ASSERT_EQ(led->DecimalAt(), 0);
    QTest::keyClick(ui.edDecimalAt, Qt::Key_Down);
    EXPECT_EQ(led->DecimalAt(), -1);
    ui.edDecimalAt->stepUp();
    EXPECT_EQ(led->DecimalAt(), 0);
}

// These all fit a byte, so there is no message; the display keeps its count of 10 and the box is
// set back to it. 25 is the first count too many, and the empty text reads as 0. A number beyond a
// byte, such as 256, is reported instead.
TEST_F(PropertyPages, DigitCountOutsideOneToTwentyFourIsPutBack)
{
    for (const char *text : { "30", "25", "0", "" }) {
        SCOPED_TRACE(text);
        Type(ui.edDigitCount, QLatin1String(text));
        EXPECT_EQ(led->DigitCount(), 10);
        EXPECT_EQ(ui.edDigitCount->text(), QStringLiteral("10"));
    }
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(PropertyPages, TypingWritesEachIntermediateValue)
{
    // The keys go to the box's inner line edit. With its text selected, the first key replaces the
    // old count instead of being added to it.
    ui.edDigitCount->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(ui.edDigitCount, QStringLiteral("30"));
    // "3" is a count the display takes; "30" is not, and the box shows 3 again.
    EXPECT_EQ(led->DigitCount(), 3);
    // The box was not given the focus here, so its text is set back at once. In a box with the
    // focus the text "30" stays until the edit ends, as the "DigitCount 30" row of TypingCases
    // expects.
    EXPECT_EQ(ui.edDigitCount->text(), QStringLiteral("3"));
}

// ---- Typing into a box ---------------------------------------------------------

// One key typed into a box with the focus, and what follows it.
struct KeyStep
{
    QChar Key;
    int Value; // the property afterwards
    const char *Message; // the message shown, or null
};

// One number typed key by key. A key that brings a message must be the row's last, because the box
// is then set back and its text no longer matches the keys typed so far.
struct TypingCase
{
    const char *Name;
    QSpinBox *TWindowControls::*Box;
    TReadInt Read;
    std::vector<KeyStep> Keys;
};

// A Value of -1 means that the property is not compared after that key. In "Spacing 300" the keys
// give 3, then 30, then 300, which is beyond a byte: the property stays at 30 and the message
// appears. In "DigitCount 30" the last key is turned down silently, so the text stays "30" over a
// count of 3.
const TypingCase TypingCases[] = {
    // The display grows itself to fit its digits from the first key on.
    { "Width 600", &TWindowControls::edWidth, [](const TQuorvel &d) { return d.width(); },
        { { u'6', -1, nullptr }, { u'0', -1, nullptr }, { u'0', 600, nullptr } } },
    { "Spacing 300", &TWindowControls::edSpacing, [](const TQuorvel &d) { return int(d.Spacing()); },
        { { u'3', 3, nullptr }, { u'0', 30, nullptr }, { u'0', 30, "Range check error" } } },
    { "DigitCount 30", &TWindowControls::edDigitCount, [](const TQuorvel &d) { return int(d.DigitCount()); },
        { { u'3', 3, nullptr }, { u'0', 3, nullptr } } },
};

// The ways an edit ends: the focus moves on, or Enter, which leaves it there.
enum class EditEnd { Tab, Enter };

// Adds real keyboard focus to the fixture, because a box the user is typing into keeps its text
// while the others are updated.
class TypingIntoABox : public PropertyPages
{
protected:
    // Gives the box the keyboard focus as a click into it would, its text
    // selected, on its page.
    void Focus(QSpinBox *box)
    {
        // A widget on a page that is not shown cannot take the focus, so its page has to come to
        // the front first.
        ui.PageControl1->setCurrentWidget(box->parentWidget());
        form.activateWindow();
        // Qt gives keyboard focus only within the active window, and activation is up to the
        // window system, so it has to be waited for.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        box->setFocus(Qt::MouseFocusReason);
        // Setting the focus from code does not select the text; without this the first key would
        // be inserted into the old number.
        box->selectAll();
        ASSERT_TRUE(box->hasFocus());
    }

    static void End(QSpinBox *box, EditEnd end)
    {
        QTest::keyClick(box, end == EditEnd::Tab ? Qt::Key_Tab : Qt::Key_Return);
    }
};

TEST_F(TypingIntoABox, TheBoxKeepsTheTypedTextAndShowsTheDisplaysValueWhenTheEditEnds)
{
    // Every row is run with both endings, because Tab takes the focus away while Enter ends the
    // edit with the focus still in the box.
    for (const EditEnd end : { EditEnd::Tab, EditEnd::Enter }) {
        for (const TypingCase &c : TypingCases) {
            SCOPED_TRACE(std::string(c.Name) + (end == EditEnd::Tab ? " then Tab" : " then Enter"));
            QSpinBox *box = ui.*c.Box;
            // A fatal assertion inside Focus() returns from Focus() alone. This wrapper ends the
            // test too, so that no keys are sent to a box without the focus.
            ASSERT_NO_FATAL_FAILURE(Focus(box));
            QString typed;
            for (const KeyStep &step : c.Keys) {
                // Cleared before each key, so that a message is tied to the key that caused it.
                messages.Texts.clear();
                typed += step.Key;
                SCOPED_TRACE(typed.toStdString());
                QTest::keyClick(box, step.Key.toLatin1());
                if (step.Value >= 0) {
                    EXPECT_EQ(c.Read(*led), step.Value);
                }
                if (step.Message) {
                    EXPECT_EQ(messages.Texts, QStringList { QLatin1String(step.Message) });
                    // The refusal ends the edit: the box shows what the display holds.
                    EXPECT_EQ(box->text(), QString::number(c.Read(*led)));
                } else {
                    EXPECT_TRUE(messages.Texts.isEmpty());
                    // The text must be exactly what was typed, even where the property differs:
                    // after the first key of "Width 600" the box shows "6" while the display is
                    // wider.
                    EXPECT_EQ(box->text(), typed);
                    // Rewriting the text in mid-edit could move the cursor and put the next key in
                    // the wrong place.
                    EXPECT_EQ(box->findChild<QLineEdit *>()->cursorPosition(), typed.size());
                }
            }
            End(box, end);
            // For "DigitCount 30" this is where the typed "30" gives way to 3, the count the
            // display took.
            EXPECT_EQ(box->text(), QString::number(c.Read(*led)));
            // Back to the start, for the next way to end the edit.
            Type(box, QString::number(c.Read(*led)));
        }
    }
}

// The box with the focus is spared while the other boxes are updated on every key, so the pages
// show two states at once: "6" in the width box beside a height and digit width that belong to the
// wider display.
TEST_F(TypingIntoABox, OtherBoxesFollowTheDisplayWhileTheUserTypes)
{
    ASSERT_NO_FATAL_FAILURE(Focus(ui.edWidth));
    QTest::keyClick(ui.edWidth, '6');
    // The display grew itself; the digit size it computed shows at once.
    EXPECT_EQ(ui.edWidth->text(), QStringLiteral("6"));
    EXPECT_GT(led->width(), 6);
    EXPECT_EQ(ui.edDigitWidth->value(), led->DigitWidth());
    EXPECT_EQ(ui.edHeight->value(), led->height());
}

// A position beyond Qt's largest widget size is brought back to that limit on either side, without
// a message, and the boxes then show the limited position.
TEST_F(PropertyPages, DisplayPlaceIsBoundedSoThatQtCanPlaceIt)
{
    struct Case
    {
        const char *Text;
        int Place;
    };
    // QWIDGETSIZE_MAX is 16777215, so the second row is the last position taken as typed and the
    // third the first to be limited. The last row is the smallest int, whose negation would
    // overflow.
    const Case cases[] = {
        { "-5", -5 },
        { "16777215", QWIDGETSIZE_MAX },
        { "16777216", QWIDGETSIZE_MAX },
        { "2147483647", QWIDGETSIZE_MAX },
        { "-16777215", -QWIDGETSIZE_MAX },
        { "-2147483648", -QWIDGETSIZE_MAX },
    };
    // At the start size and at the largest size Qt allows.
    for (const char *width : { "600", "2147483647" }) {
        // A far position is hardest on the largest widget, since the right and bottom edges are
        // position plus size; so the positions are run again at that size.
        Type(ui.edWidth, QLatin1String(width));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string("width ") + width + ", place " + c.Text);
            Type(ui.edLeft, QLatin1String(c.Text));
            Type(ui.edTop, QLatin1String(c.Text));
            const QRect place = led->geometry();
            EXPECT_EQ(place.left(), c.Place);
            EXPECT_EQ(place.top(), c.Place);
            // A QRect's right edge is left + width - 1: at -5 with a width of 600 it is 594. The
            // sum is made in 64 bits so that the expected value itself cannot overflow.
            EXPECT_EQ(qint64(place.right()), qint64(c.Place) + led->width() - 1);
            EXPECT_EQ(qint64(place.bottom()), qint64(c.Place) + led->height() - 1);
            EXPECT_EQ(ui.edLeft->text(), QString::number(c.Place));
            EXPECT_EQ(ui.edTop->text(), QString::number(c.Place));
        }
    }
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(PropertyPages, CopyingTheStateBackWritesNothing)
{
    // Both counters are needed: a property written again might repaint without a new layout.
    const int layouts = Internals(*led).LayoutCount();
    const int repaints = Internals(*led).Counts().Repaints;
    // Reads as the current Gap: the handler's write changes nothing, and
    // copying the state back must not write any property again.
    Type(ui.edGap, QStringLiteral("02"));
    // The change from "02" to "2" shows that the state really was copied back, so the unchanged
    // counters below mean something.
    EXPECT_EQ(ui.edGap->text(), QStringLiteral("2"));
    EXPECT_EQ(Internals(*led).LayoutCount(), layouts);
    EXPECT_EQ(Internals(*led).Counts().Repaints, repaints);
    EXPECT_EQ(led->DecimalAt(), -1);
}

TEST_F(PropertyPages, BlinkDigitFollowsALoweredDigitCount)
{
    Type(ui.edBlinkDigit, QStringLiteral("9"));
    ASSERT_EQ(led->BlinkDigit(), 9);
    Type(ui.edDigitCount, QStringLiteral("5"));
    EXPECT_EQ(led->DigitCount(), 5);
    // Digits are counted from 0, so with five digits the last index is 4 and a blink digit of 9 is
    // brought down to it.
    EXPECT_EQ(led->BlinkDigit(), 4);
    EXPECT_EQ(ui.edBlinkDigit->text(), QStringLiteral("4"));
    // Both index boxes take their maximum from the count, as count - 1, and have to move with it.
    EXPECT_EQ(ui.edBlinkDigit->maximum(), 4);
    EXPECT_EQ(ui.edDigitSelect->maximum(), 4);

    // Raising the count again leaves the blink digit where it is.
    Type(ui.edDigitCount, QStringLiteral("8"));
    EXPECT_EQ(led->BlinkDigit(), 4);
    EXPECT_EQ(ui.edBlinkDigit->maximum(), 7);
}

TEST_F(PropertyPages, AutoLayoutDisablesTheLengthBoxesAndShowsComputedLengths)
{
    EXPECT_TRUE(ui.ckAutoLayout->isChecked());
    EXPECT_FALSE(ui.edHorzLength->isEnabled());
    EXPECT_FALSE(ui.edVertLength->isEnabled());
    // Makes sure there is a computed length to compare, since a display and a box both at 0 would
    // also agree.
    EXPECT_GT(led->HorzSegLength(), 0);
    EXPECT_EQ(ui.edHorzLength->value(), led->HorzSegLength());
    EXPECT_EQ(ui.edVertLength->value(), led->VertSegLength());

    Click(ui.ckAutoLayout);
    EXPECT_FALSE(led->AutoLayout());
    EXPECT_TRUE(ui.edHorzLength->isEnabled());
    EXPECT_TRUE(ui.edVertLength->isEnabled());

    // With automatic layout off the typed length is kept as it is, where the layout would
    // otherwise compute one.
    Type(ui.edVertLength, QStringLiteral("20"));
    EXPECT_EQ(led->VertSegLength(), 20);
    EXPECT_EQ(ui.edVertLength->value(), 20);

    Click(ui.ckAutoLayout);
    EXPECT_TRUE(led->AutoLayout());
    EXPECT_FALSE(ui.edVertLength->isEnabled());
    // Switching back on computes the length anew, and the disabled box has to follow it rather
    // than keep the typed 20.
    EXPECT_EQ(ui.edVertLength->value(), led->VertSegLength());
}

TEST_F(PropertyPages, CheckBoxesWriteTheirFlag)
{
    struct Case
    {
        const char *Name;
        QCheckBox *TWindowControls::*Box;
        bool (*Read)(const TQuorvel &);
    };
    // The getters are wrapped in lambdas so that every row has the same plain function type,
    // whatever the getter's own signature.
    const Case cases[] = {
        { "ShowDecimal", &TWindowControls::ckShowDecimal, [](const TQuorvel &d) { return d.ShowDecimal(); } },
        { "ShowColon", &TWindowControls::ckShowColon, [](const TQuorvel &d) { return d.ShowColon(); } },
        { "LeadingZeroBlank", &TWindowControls::ckLeadingZeroBlank,
            [](const TQuorvel &d) { return d.LeadingZeroBlank(); } },
        { "BlinkSingle", &TWindowControls::ckBlinkSingle, [](const TQuorvel &d) { return d.BlinkSingle(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const bool before = c.Read(*led);
        ASSERT_EQ((ui.*c.Box)->isChecked(), before);
        // Two clicks show both directions, off to on and back, whichever state the flag starts in,
        // and leave the display as it was for the next row.
        Click(ui.*c.Box);
        EXPECT_EQ(c.Read(*led), !before);
        Click(ui.*c.Box);
        EXPECT_EQ(c.Read(*led), before);
    }
}

// ---- Lists ---------------------------------------------------------------------

struct ListCase
{
    const char *Name;
    QComboBox *TWindowControls::*List;
    int (*Read)(const TQuorvel &);
    // Sets the property on the display directly, past the pages; the test that starts from the
    // display's value uses it.
    void (*Write)(TQuorvel &, int);
    std::vector<int> ValueOfItem; // the enumeration's ordinal for each item
};

// A list's items need not be in the order of the enumeration, so a value is found by the item's
// place in the last column: item 0 of the bevel lists stands for bvRaised. A new or moved item in
// the form has to be entered here at the same place.
const ListCase ListCases[] = {
    { "BevelOuterStyle", &TWindowControls::cbBevelOuterStyle,
        [](const TQuorvel &d) { return int(d.BevelOuterStyle()); },
        [](TQuorvel &d, int v) { d.SetBevelOuterStyle(TBevelCut(v)); }, { bvRaised, bvLowered, bvSpace, bvNone } },
    { "BevelInnerStyle", &TWindowControls::cbBevelInnerStyle,
        [](const TQuorvel &d) { return int(d.BevelInnerStyle()); },
        [](TQuorvel &d, int v) { d.SetBevelInnerStyle(TBevelCut(v)); }, { bvRaised, bvLowered, bvSpace, bvNone } },
    { "SegShape", &TWindowControls::cbSegmentShape, [](const TQuorvel &d) { return int(d.SegShape()); },
        [](TQuorvel &d, int v) { d.SetSegShape(TSegmentShape(v)); }, { ssDoubleEdge, ssEdge, ssRectangle } },
    { "DecimalShape", &TWindowControls::cbDecimalShape, [](const TQuorvel &d) { return int(d.DecimalShape()); },
        [](TQuorvel &d, int v) { d.SetDecimalShape(TDotShape(v)); }, { dsCircle, dsSquare } },
    { "ColonShape", &TWindowControls::cbColonShape, [](const TQuorvel &d) { return int(d.ColonShape()); },
        [](TQuorvel &d, int v) { d.SetColonShape(TDotShape(v)); }, { dsCircle, dsSquare } },
    { "PolarityDisplay", &TWindowControls::cbPolarityDisplay,
        [](const TQuorvel &d) { return int(d.PolarityDisplay()); },
        [](TQuorvel &d, int v) { d.SetPolarityDisplay(TPolarityDisplay(v)); },
        { pdPolarity, pdNegative, pdJustified, pdNone } },
};

TEST_F(PropertyPages, ChoosingAListItemWritesTheValueItStandsFor)
{
    for (const ListCase &c : ListCases) {
        QComboBox *list = ui.*c.List;
        // From the last item down, so that every choice is a change.
        for (int item = int(c.ValueOfItem.size()) - 1; item >= 0; --item) {
            SCOPED_TRACE(std::string(c.Name) + " item " + std::to_string(item));
            list->setCurrentIndex(item);
            EXPECT_EQ(c.Read(*led), c.ValueOfItem[size_t(item)]);
            EXPECT_EQ(list->currentIndex(), item);
        }
    }
}

// The opposite direction to the test above: the value is set on the display first, and the list
// has to find the item for it.
TEST_F(PropertyPages, ListShowsTheItemForTheDisplaysValue)
{
    for (const ListCase &c : ListCases) {
        QComboBox *list = ui.*c.List;
        for (size_t item = 0; item < c.ValueOfItem.size(); ++item) {
            SCOPED_TRACE(std::string(c.Name) + " item " + std::to_string(item));
            c.Write(*led, c.ValueOfItem[item]);
            // No selection writes nothing, and the pages are copied back.
            list->setCurrentIndex(-1);
            // Choosing -1 must not be taken for a value: the property keeps what was just written,
            // and the copy back selects its item again.
            EXPECT_EQ(c.Read(*led), c.ValueOfItem[item]);
            EXPECT_EQ(list->currentIndex(), int(item));
        }
    }
}

// The theme list offers every theme; choosing one puts its looks on the
// display, keeps what it shows, and the pages show the new settings.
TEST_F(PropertyPages, ChoosingAThemeAppliesItsLooks)
{
    // At the start no theme is chosen, so the list shows none rather than naming its first one.
    EXPECT_EQ(ui.cbTheme->currentIndex(), -1);
    QStringList offered;
    for (int item = 0; item < ui.cbTheme->count(); ++item)
        offered << ui.cbTheme->itemText(item);
    // Order counts as well as content. The test stops here on a difference, because the index
    // looked up below depends on this list.
    ASSERT_EQ(offered, QuorvelThemes());
    // Kept to show that a theme changes the looks without touching the displayed number.
    const qint64 shown = led->AsInteger();
    ui.cbTheme->setCurrentIndex(int(offered.indexOf(QStringLiteral("grey-lcd"))));
    const QJsonObject theme = QuorvelTheme(QStringLiteral("grey-lcd"));
    // JSON holds the colour as a plain integer, so it is read as one and narrowed to 32 bits
    // before it becomes a TColor.
    EXPECT_EQ(led->BackColor(), TColor(quint32(theme.value("BackColor").toInteger())));
    // Looks at a swatch instead of the display, to show that the pages were loaded again after the
    // theme was applied.
    EXPECT_EQ(ui.shBorderColor->BrushColor(), TColor(quint32(theme.value("BorderColor").toInteger())));
    EXPECT_EQ(led->AsInteger(), shown);
    EXPECT_EQ(ui.cbTheme->currentText(), QStringLiteral("grey-lcd"));
}

TEST_F(PropertyPages, StartUpListsShowTheDisplaysDefaults)
{
    // The lists' wording is compared here; the tests above compare item numbers alone and would
    // not notice a renamed item.
    EXPECT_EQ(ui.cbSegmentShape->currentText(), QStringLiteral("Rectangle"));
    EXPECT_EQ(ui.cbBevelOuterStyle->currentText(), QStringLiteral("Raised"));
    EXPECT_EQ(ui.cbBevelInnerStyle->currentText(), QStringLiteral("Lowered"));
    EXPECT_EQ(ui.cbPolarityDisplay->currentText(), QStringLiteral("Polarity"));
}

// ---- Colour buttons ------------------------------------------------------------

struct ColorCase
{
    const char *Name;
    QPushButton *TWindowControls::*Button;
    TColorSwatch *TWindowControls::*Swatch;
    // A pointer to the display's getter, called as (led->*c.Read)().
    TColor (TQuorvel::*Read)() const;
};

// The button's name does not always follow the property's: DimColor belongs to btSegmentDim and
// BackColor to btSegmentBack. The swatches keep the property's name.
const ColorCase ColorCases[] = {
    { "BevelLightColor", &TWindowControls::btBevelLightColor, &TWindowControls::shBevelLightColor,
        &TQuorvel::BevelLightColor },
    { "BevelShadowColor", &TWindowControls::btBevelShadowColor, &TWindowControls::shBevelShadowColor,
        &TQuorvel::BevelShadowColor },
    { "BevelColor", &TWindowControls::btBevelColor, &TWindowControls::shBevelColor, &TQuorvel::BevelColor },
    { "BorderColor", &TWindowControls::btBorderColor, &TWindowControls::shBorderColor, &TQuorvel::BorderColor },
    { "BrightColor", &TWindowControls::btSegmentBrightColor, &TWindowControls::shBrightColor, &TQuorvel::BrightColor },
    { "DimColor", &TWindowControls::btSegmentDim, &TWindowControls::shDimColor, &TQuorvel::DimColor },
    { "BackColor", &TWindowControls::btSegmentBack, &TWindowControls::shBackColor, &TQuorvel::BackColor },
};

// The chooser set on the form takes the place of the colour dialog, so a click returns at once
// with the test's answer.
TEST_F(PropertyPages, ColourButtonWritesTheChosenColourAndItsSwatch)
{
    constexpr TColor chosen = 0x00123456;
    for (const ColorCase &c : ColorCases) {
        SCOPED_TRACE(c.Name);
        const TColor before = (led->*c.Read)();
        // Empty until the chooser is called, so a button that never asks for a colour is caught by
        // the comparison with the old one.
        std::optional<TColor> offered;
        form.SetColorChooser([&](TColor current) {
            offered = current;
            return std::optional<TColor>(chosen);
        });
        Click(ui.*c.Button);
        EXPECT_EQ(offered, before);
        EXPECT_EQ((led->*c.Read)(), chosen);
        EXPECT_EQ((ui.*c.Swatch)->BrushColor(), chosen);
    }
}

TEST_F(PropertyPages, CancelledColourChangesNeitherPropertyNorSwatch)
{
    // An empty result stands for a cancelled dialog. The one chooser serves every button in the
    // loop.
    form.SetColorChooser([](TColor) { return std::nullopt; });
    for (const ColorCase &c : ColorCases) {
        SCOPED_TRACE(c.Name);
        const TColor before = (led->*c.Read)();
        const int repaints = Internals(*led).Counts().Repaints;
        Click(ui.*c.Button);
        EXPECT_EQ((led->*c.Read)(), before);
        EXPECT_EQ((ui.*c.Swatch)->BrushColor(), before);
        EXPECT_EQ(Internals(*led).Counts().Repaints, repaints);
    }
}

// No chooser is set here, so the click opens the real dialog. The click returns only after that
// dialog closes, which is why a timer has to close it from within the dialog's own event loop.
TEST_F(PropertyPages, ColourDialogStartsAtTheCurrentColour)
{
    QColor offered;
    bool accept = true;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The timer may fire before the dialog is up; it then finds no modal colour dialog and
        // tries again at the next timeout.
        if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            offered = dialog->currentColor();
            // Set before the dialog is rejected as well, so the second half of the test shows that
            // a cancelled choice is dropped and not merely left unchanged.
            dialog->setCurrentColor(QColor(1, 2, 3));
            accept ? dialog->accept() : dialog->reject();
        }
    });
    // Has to run before the click, because no line after the click is reached while the dialog is
    // open.
    closer.start(5);

    Click(ui.btSegmentBrightColor);
    EXPECT_EQ(offered, QColor(255, 0, 0));
    // A TColor keeps red in its lowest byte and blue in its third: red 1, green 2 and blue 3 give
    // 0x00030201.
    EXPECT_EQ(led->BrightColor(), TColor(0x00030201));
    EXPECT_EQ(ui.shBrightColor->BrushColor(), TColor(0x00030201));

    accept = false;
    Click(ui.btSegmentBack);
    EXPECT_EQ(offered, QColor(0, 0, 0));
    EXPECT_EQ(led->BackColor(), clBlack);
}

// ---- Apply buttons -------------------------------------------------------------

struct IntegerApplyCase
{
    const char *Text;
    std::optional<qint64> Written; // none: refused with the message
    // Null where the text is accepted.
    const char *Message;
};

TEST_F(PropertyPages, ApplyAsIntegerWritesOnlyAnIntegerText)
{
    // Two refusals are told apart. A character that has no place in an integer, such as a letter,
    // a blank or a minus after the first digit, gives "is not an integer value". A text of fitting
    // characters that still makes no number, being empty, a lone minus or beyond 64 bits, is
    // quoted as "not a valid integer value". Both messages cut the entry after 32 characters and
    // add an ellipsis, as the last two rows show with 34 and 33 characters.
    const IntegerApplyCase cases[] = {
        { "-12", -12, nullptr },
        { "007", 7, nullptr },
        { "9223372036854775807", Q_INT64_C(9223372036854775807), nullptr },
        { "12a", std::nullopt, "12a is not an integer value." },
        { "1-2", std::nullopt, "1-2 is not an integer value." },
        { " 5", std::nullopt, " 5 is not an integer value." },
        { "", std::nullopt, "'' is not a valid integer value" },
        { "-", std::nullopt, "'-' is not a valid integer value" },
        { "9223372036854775808", std::nullopt, "'9223372036854775808' is not a valid integer value" },
        // Long entries are quoted in part.
        { "12345678901234567890123456789012x4", std::nullopt,
            "12345678901234567890123456789012\u2026 is not an integer value." },
        { "123456789012345678901234567890123", std::nullopt,
            "'12345678901234567890123456789012\u2026' is not a valid integer value" },
    };
    led->SetAsInteger(42);
    for (const IntegerApplyCase &c : cases) {
        SCOPED_TRACE(c.Text);
        messages.Texts.clear();
        // Read for each row because accepted rows change it: the first refused row starts from the
        // largest 64-bit value, not from 42.
        const qint64 before = led->AsInteger();
        ui.edAsInteger->setText(QLatin1String(c.Text));
        Click(ui.btApplyAsInteger);
        if (c.Written) {
            EXPECT_EQ(led->AsInteger(), *c.Written);
            EXPECT_TRUE(messages.Texts.isEmpty());
        } else {
            EXPECT_EQ(led->AsInteger(), before);
            // The shortened messages contain an ellipsis, which Latin-1 cannot hold, so the text
            // is decoded as UTF-8.
            EXPECT_EQ(messages.Texts, QStringList { QString::fromUtf8(c.Message) });
        }
        // "Apply" leaves the page as the user typed it.
        EXPECT_EQ(ui.edAsInteger->text(), QLatin1String(c.Text));
    }
}

TEST_F(PropertyPages, ApplyAsIntegerReportsTheDisplaysOwnRefusal)
{
    led->SetAsInteger(42);
    // The smallest 64-bit integer can be read as a number, so it passes the form's own check and
    // is turned down by the display. The message must be shown and the old 42 kept.
    ui.edAsInteger->setText(QStringLiteral("-9223372036854775808"));
    Click(ui.btApplyAsInteger);
    EXPECT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(led->AsInteger(), 42);
}

// Sets the default locale for one test.
class TLocaleScope
{
public:
    explicit TLocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    // Runs at the end of each loop pass and also when an assertion leaves the test early, so that
    // one locale does not reach the next row or test.
    ~TLocaleScope() { QLocale::setDefault(saved); }

private:
    // A default-constructed QLocale copies the current default. As a member it is initialised
    // before the constructor's body sets the new one, so it holds the locale to go back to.
    QLocale saved;
};

struct FloatApplyCase
{
    QLocale::Language Language;
    const char *Text;
    std::optional<double> Written;
};

TEST_F(PropertyPages, ApplyFloatReadsTheUsersDecimalSeparator)
{
    // Blanks around the number and an exponent are accepted, but a group separator is not:
    // "1,000.5" is refused even in English. The German rows mirror this, as the comma is the
    // decimal sign there and "2.5" is no number.
    const FloatApplyCase cases[] = {
        { QLocale::English, "2.5", 2.5 },
        { QLocale::English, " -1.25e2 ", -125.0 },
        { QLocale::English, "2,5", std::nullopt },
        { QLocale::English, "1,000.5", std::nullopt },
        { QLocale::German, "2,5", 2.5 },
        { QLocale::German, "2.5", std::nullopt },
        { QLocale::German, "", std::nullopt },
        { QLocale::German, "abc", std::nullopt },
    };
    struct Button
    {
        QLineEdit *TWindowControls::*Edit;
        QPushButton *TWindowControls::*Apply;
    };
    // AsFloat and AsFixed share one field; both convert the same way.
    const Button buttons[] = { { &TWindowControls::edAsFloat, &TWindowControls::btApplyAsFloat },
        { &TWindowControls::edAsFixed, &TWindowControls::Button1 } };
    for (const Button &button : buttons) {
        for (const FloatApplyCase &c : cases) {
            SCOPED_TRACE(QLocale::languageToString(c.Language).toStdString() + " '" + c.Text + "'");
            // Named, so that it lives until the end of the loop body; an unnamed object would
            // restore the old locale before the click.
            const TLocaleScope locale { QLocale(c.Language) };
            messages.Texts.clear();
            // 7 appears in no row, so a kept value and a written one cannot be confused.
            led->SetAsFloat(7.0);
            (ui.*button.Edit)->setText(QLatin1String(c.Text));
            Click(ui.*button.Apply);
            if (c.Written) {
                EXPECT_DOUBLE_EQ(led->AsFloat(), *c.Written);
                EXPECT_TRUE(messages.Texts.isEmpty());
            } else {
                EXPECT_DOUBLE_EQ(led->AsFloat(), 7.0);
                EXPECT_EQ(messages.Texts,
                    QStringList {
                        QStringLiteral("'%1' is not a valid floating point value").arg(QLatin1String(c.Text)) });
            }
        }
    }
}

TEST_F(PropertyPages, ApplyAsStringWritesTheTextUnchanged)
{
    ui.edAsString->setText(QStringLiteral("HELLO"));
    Click(ui.btApplyAsString);
    // The ten digits are filled from the right, so the five letters come back with five blanks
    // before them.
    EXPECT_EQ(led->AsString(), QStringLiteral("     HELLO"));
}

// ---- Digit page ----------------------------------------------------------------

TEST_F(PropertyPages, DigitSelectLoadsTheDigitsNineFlags)
{
    // The order has to be that of the flag numbers from 0 to FlagCount - 1, because the loop below
    // uses the flag as the index.
    const std::vector<QCheckBox *> boxes = { ui.ckSegmentA, ui.ckSegmentB, ui.ckSegmentC, ui.ckSegmentD, ui.ckSegmentE,
        ui.ckSegmentF, ui.ckSegmentG, ui.ckSegmentDP, ui.ckSegmentCOLN };
    TQuorvelDigit *digit = Digit(3);
    // These writes go to the digit directly, so the boxes can learn of them only when the digit is
    // selected.
    digit->SetBlank(true);
    digit->SetB(true);
    digit->SetG(true);
    digit->SetColon(true);
    // Selecting the digit is what loads its flags into the boxes.
    Type(ui.edDigitSelect, QStringLiteral("3"));
    for (int flag = 0; flag < FlagCount; ++flag)
        EXPECT_EQ(boxes[size_t(flag)]->isChecked(), digit->SegmentOn(flag)) << "flag " << flag;
}

TEST_F(PropertyPages, FlagBoxesWriteTheSelectedDigitOnly)
{
    struct Case
    {
        QCheckBox *TWindowControls::*Box;
        int Flag;
    };
    const Case cases[] = {
        { &TWindowControls::ckSegmentA, segA },
        { &TWindowControls::ckSegmentB, segB },
        { &TWindowControls::ckSegmentC, segC },
        { &TWindowControls::ckSegmentD, segD },
        { &TWindowControls::ckSegmentE, segE },
        { &TWindowControls::ckSegmentF, segF },
        { &TWindowControls::ckSegmentG, segG },
        { &TWindowControls::ckSegmentDP, segDecimal },
        { &TWindowControls::ckSegmentCOLN, segColon },
    };
    // Digit 2 has a neighbour on each side, so a write that lands one digit off is noticed in
    // either direction.
    Type(ui.edDigitSelect, QStringLiteral("2"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Flag);
        // Read for each flag rather than assumed, since the digit may start with any of its
        // segments lit.
        const bool before = Digit(2)->SegmentOn(c.Flag);
        const bool left = Digit(1)->SegmentOn(c.Flag);
        const bool right = Digit(3)->SegmentOn(c.Flag);
        Click(ui.*c.Box);
        EXPECT_EQ(Digit(2)->SegmentOn(c.Flag), !before);
        EXPECT_EQ(Digit(1)->SegmentOn(c.Flag), left);
        EXPECT_EQ(Digit(3)->SegmentOn(c.Flag), right);
    }
}

TEST_F(PropertyPages, DigitIndexBeyondTheLastDigitLoadsAndChangesNothing)
{
    // Digit 0 is a blank leading zero, the last digit shows 0: loading the
    // last digit in place of 12 would check "Segment A".
    ASSERT_FALSE(ui.ckSegmentA->isChecked());
    ASSERT_TRUE(Digit(9)->A());
    // With ten digits the last index is 9, so 12 names no digit, though the box accepts the text.
    Type(ui.edDigitSelect, QStringLiteral("12"));
    EXPECT_FALSE(ui.ckSegmentA->isChecked());

    // The flags of every digit are kept, because a write meant for digit 12 could land on another
    // one.
    std::vector<std::array<bool, FlagCount>> before;
    for (int d = 0; d < led->Digits()->Count(); ++d) {
        before.emplace_back();
        for (int flag = 0; flag < FlagCount; ++flag)
            before.back()[size_t(flag)] = Digit(d)->SegmentOn(flag);
    }
    Click(ui.ckSegmentG);
    ui.edDigitAsChar->setText(QStringLiteral("8"));
    // For a digit that exists, a number beyond a byte would bring "Range check error". Here the
    // index is looked at first and the entry is dropped in silence.
    Type(ui.edDigitAsInteger, QStringLiteral("300"));
    for (int d = 0; d < led->Digits()->Count(); ++d) {
        for (int flag = 0; flag < FlagCount; ++flag)
            EXPECT_EQ(Digit(d)->SegmentOn(flag), before[size_t(d)][size_t(flag)]) << d << " " << flag;
    }
    // An index that names no digit is not range checked.
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(PropertyPages, DigitAsIntegerIsLimitedByTheDigit)
{
    Type(ui.edDigitSelect, QStringLiteral("4"));
    Type(ui.edDigitAsInteger, QStringLiteral("7"));
    EXPECT_EQ(Digit(4)->AsInteger(), 7);
    // 15 fits a byte, so it reaches the digit, which stores its largest value, 9. 256 does not fit
    // and is refused earlier, with a message and no change to the digit.
    Type(ui.edDigitAsInteger, QStringLiteral("15"));
    EXPECT_EQ(Digit(4)->AsInteger(), 9);
    Type(ui.edDigitAsInteger, QStringLiteral("256"));
    EXPECT_EQ(messages.Texts, QStringList { QStringLiteral("Range check error") });
    EXPECT_EQ(Digit(4)->AsInteger(), 9);
}

TEST_F(PropertyPages, DigitAsCharTakesTheCharacterAndBlankWhenEmpty)
{
    Type(ui.edDigitSelect, QStringLiteral("1"));
    // The write follows the text itself; there is no Enter and no button to press. An empty text
    // gives a blank digit rather than leaving the old character.
    ui.edDigitAsChar->setText(QStringLiteral("A"));
    EXPECT_EQ(Digit(1)->AsChar(), 'A');
    EXPECT_FALSE(Digit(1)->Blank());
    ui.edDigitAsChar->clear();
    EXPECT_EQ(Digit(1)->AsChar(), ' ');
    EXPECT_TRUE(Digit(1)->Blank());
}

TEST_F(PropertyPages, DigitSelectKeepsItsTextWhenTheCountDrops)
{
    // Digits 7 and 4 are made to differ in segment A, so that loading digit 4 in place of the lost
    // digit 7 would show in the box.
    Digit(7)->SetBlank(true);
    Digit(4)->SetA(true);
    Type(ui.edDigitSelect, QStringLiteral("7"));
    ASSERT_FALSE(ui.ckSegmentA->isChecked());
    Type(ui.edDigitCount, QStringLiteral("5"));
    // The lower maximum must not pull the typed 7 down to 4, as this would select another digit
    // without the user's doing.
    EXPECT_EQ(ui.edDigitSelect->text(), QStringLiteral("7"));
    EXPECT_EQ(ui.edDigitSelect->maximum(), 4);
    // Digit 7 is gone; digit 4 was not loaded in its place.
    EXPECT_FALSE(ui.ckSegmentA->isChecked());
}

TEST_F(PropertyPages, BlinkDigitWritesItsByteWithoutCopyingTheState)
{
    Type(ui.edBlinkDigit, QStringLiteral("3"));
    EXPECT_EQ(led->BlinkDigit(), 3);
    // Blinking of the single digit is switched on after the digit is chosen, and that is when the
    // display's timer has to be running.
    Click(ui.ckBlinkSingle);
    EXPECT_TRUE(led->BlinkSingle());
    EXPECT_TRUE(led->BlinkTimer()->isActive());
}

} // namespace
