// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FormTestSupport.h"
#include "QuorvelTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Quorvel;

namespace {

// Works the indicator editor as a user would, by typing, choosing and clicking, and compares its
// fields with the display's indicator list in both directions. Typing an index loads that
// indicator into the fields; edits stay in the fields until the Change button writes them, and Add
// and Delete alter the list itself. Several tests note the display's repaint counter just before a
// click to tell which actions repaint. The number below is the length of the list every new window
// starts with.
constexpr int StartupIndicatorCount = 11;

// The window with its demo timer stopped. The editor shows no messages; any
// message box that opens anyway is closed and counted.
class IndicatorEditor : public TFormTest
{
protected:
    // Runs after every test of this fixture, so a message box fails the test that caused it, and
    // the failure quotes its text.
    void TearDown() override
    {
        EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join(QLatin1Char('\n')).toStdString();
    }

    // Goes through the index box, so loading happens by the editor's own reaction to the text and
    // not by a direct call.
    void Load(int index) { Type(ui.edIndicatorIndex, QString::number(index)); }
    TLEDIndicator *Indicator(int index) const { return led->Indicators()->Items(index); }
    int Count() const { return led->Indicators()->Count(); }

    // A copy of the whole list in order; comparing two of them reveals a deleted, added, moved or
    // renamed indicator.
    std::vector<QString> Captions() const
    {
        std::vector<QString> captions;
        for (int i = 0; i < Count(); ++i)
            captions.push_back(Indicator(i)->Caption());
        return captions;
    }
};

TEST_F(IndicatorEditor, StartsWithTheFirstIndicatorLoaded)
{
    EXPECT_EQ(ui.edIndicatorIndex->text(), QStringLiteral("0"));
    EXPECT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Integer"));
    EXPECT_EQ(ui.cbIndicatorPlacement->currentText(), QStringLiteral("ipTop"));
    EXPECT_EQ(ui.edIndicatorPosition->value(), 0);
    EXPECT_TRUE(ui.ckIndicatorValue->isChecked());
    // The default face where the desktop has it, otherwise the face Qt draws
    // in its place.
    const QString face = QStringLiteral("ms sans serif");
    // The face is written in lower case here, so the search has to ignore case; MatchFixedString
    // does, while the default search would not.
    const int listed = ui.cbFontNames->findText(face, Qt::MatchFixedString);
    EXPECT_EQ(ui.cbFontNames->currentIndex(),
        listed >= 0 ? listed : ui.cbFontNames->findText(QFontInfo(QFont(face)).family()));
    // Both sides of the comparison above could be -1, so a real selection is asked for separately.
    EXPECT_GE(ui.cbFontNames->currentIndex(), 0);
    EXPECT_EQ(ui.cbCharsets->currentText(), QStringLiteral("DEFAULT_CHARSET"));
    EXPECT_EQ(ui.edFontSize->value(), 8);
    EXPECT_EQ(ui.cbFontPitch->currentText(), QStringLiteral("fpDefault"));
    EXPECT_TRUE(ui.ckFontBold->isChecked());
    EXPECT_FALSE(ui.ckFontItalic->isChecked());
    EXPECT_FALSE(ui.ckFontUnderline->isChecked());
    EXPECT_FALSE(ui.ckFontStrikeout->isChecked());
    EXPECT_EQ(ui.edTopIndicatorCount->value(), 7);
    EXPECT_EQ(ui.edLeftIndicatorCount->value(), 4);
    EXPECT_EQ(ui.edBottomIndicatorCount->value(), 4);
    EXPECT_EQ(ui.edRightIndicatorCount->value(), 4);
}

TEST_F(IndicatorEditor, AddAppendsADefaultIndicatorAndLoadsIt)
{
    Load(7);
    ui.edIndicatorCaption->setText(QStringLiteral("unsaved"));
    // Noted after the edits, so the comparison covers the click on Add alone. Adding is expected
    // not to repaint.
    const int repaints = Internals(*led).Counts().Repaints;
    Click(ui.btAddIndicator);
    ASSERT_EQ(Count(), StartupIndicatorCount + 1);
    EXPECT_EQ(Internals(*led).Counts().Repaints, repaints);
    // The new indicator goes to the end, so its index equals the old count, 11.
    EXPECT_EQ(ui.edIndicatorIndex->text(), QStringLiteral("11"));
    EXPECT_EQ(ui.edIndicatorCaption->text(), QString());
    EXPECT_EQ(ui.cbIndicatorPlacement->currentText(), QStringLiteral("ipTop"));
    EXPECT_FALSE(ui.ckIndicatorValue->isChecked());
    EXPECT_EQ(ui.edFontSize->value(), 8);
    EXPECT_TRUE(ui.ckFontBold->isChecked());
}

TEST_F(IndicatorEditor, IndexChangeLoadsAndDiscardsUnsavedEdits)
{
    ui.edIndicatorCaption->setText(QStringLiteral("unsaved"));
    Load(8);
    EXPECT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Down"));
    EXPECT_EQ(ui.cbIndicatorPlacement->currentText(), QStringLiteral("ipRight"));
    EXPECT_EQ(ui.edIndicatorPosition->value(), 1);
    // The discarded text must not have reached the indicator that was loaded while it was typed.
    EXPECT_EQ(Indicator(0)->Caption(), QStringLiteral("Integer"));
}

TEST_F(IndicatorEditor, InvalidIndexLoadsNothing)
{
    // The first index past the end and the first one before the start.
    for (const char *text : { "11", "-1" }) {
        SCOPED_TRACE(text);
        // Puts known values into the fields in each round; they must still be there after the bad
        // index.
        Load(3);
        Type(ui.edIndicatorIndex, QLatin1String(text));
        EXPECT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Fixed"));
        EXPECT_EQ(ui.edIndicatorPosition->value(), 3);
    }
    // A text that is no number reads as index 0.
    Type(ui.edIndicatorIndex, QString());
    EXPECT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Integer"));
}

TEST_F(IndicatorEditor, PropertyChangeReloadsTheEditor)
{
    // The display's place and size as well as its properties.
    const std::pair<QSpinBox *, const char *> writes[] = {
        { ui.edGap, "3" },
        { ui.edTop, "30" },
        { ui.edWidth, "620" },
    };
    for (const auto &[box, text] : writes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The index box already holds 2 from the second round on. Going through 1 makes the next
        // load a real change, so each round starts with fresh fields.
        Load(1);
        Load(2);
        ui.edIndicatorCaption->setText(QStringLiteral("unsaved"));
        Type(box, QLatin1String(text));
        EXPECT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Float"));
    }
}

struct PlacementCase
{
    // The row in the combo box, which differs from the enumeration's value for bottom and right.
    int Item;
    const char *Caption;
    TIndicatorPlacement Placement;
};

// The list runs top, left, bottom, right; the enumeration top, left, right, bottom.
const PlacementCase PlacementCases[] = {
    { 0, "ipTop", ipTop },
    { 1, "ipLeft", ipLeft },
    { 2, "ipBottom", ipBottom },
    { 3, "ipRight", ipRight },
};

TEST_F(IndicatorEditor, PlacementListFollowsItsTableBothWays)
{
    for (const PlacementCase &c : PlacementCases) {
        SCOPED_TRACE(c.Caption);
        // First direction: the value is set on the display and the editor has to show it.
        // Indicator 5 serves for reading and 6 for writing, so neither half can pass on what the
        // other left behind.
        Indicator(5)->SetPlacement(c.Placement);
        // The index box may hold 5 already, so another index is loaded first to force a reload.
        Load(4);
        Load(5);
        EXPECT_EQ(ui.cbIndicatorPlacement->currentIndex(), c.Item);
        EXPECT_EQ(ui.cbIndicatorPlacement->currentText(), QLatin1String(c.Caption));

        // Second direction: an entry is chosen in the list and the Change button has to write the
        // matching enumeration value.
        Load(6);
        ui.cbIndicatorPlacement->setCurrentIndex(c.Item);
        Click(ui.btChangeIndicator);
        EXPECT_EQ(Indicator(6)->Placement(), c.Placement);
    }
}

struct PitchCase
{
    // The row in the combo box; fixed and variable stand the other way round in the enumeration.
    int Item;
    const char *Caption;
    TFontPitch Pitch;
};

// The list runs default, fixed, variable; the enumeration default, variable, fixed.
const PitchCase PitchCases[] = {
    { 0, "fpDefault", fpDefault },
    { 1, "fpFixed", fpFixed },
    { 2, "fpVariable", fpVariable },
};

TEST_F(IndicatorEditor, PitchListFollowsItsTableBothWays)
{
    for (const PitchCase &c : PitchCases) {
        SCOPED_TRACE(c.Caption);
        // Follows the same two directions as the placement test, with indicator 5 read and
        // indicator 6 written.
        Indicator(5)->SetFontPitch(c.Pitch);
        Load(4);
        Load(5);
        EXPECT_EQ(ui.cbFontPitch->currentIndex(), c.Item);
        EXPECT_EQ(ui.cbFontPitch->currentText(), QLatin1String(c.Caption));

        Load(6);
        ui.cbFontPitch->setCurrentIndex(c.Item);
        Click(ui.btChangeIndicator);
        EXPECT_EQ(Indicator(6)->FontPitch(), c.Pitch);
    }
}

TEST_F(IndicatorEditor, CharsetLoadsByIdentifierAndWritesItsNumber)
{
    struct Case
    {
        TFontCharset Charset;
        const char *Shown; // null: nothing selected
    };
    const Case cases[] = {
        { 0, "ANSI_CHARSET" },
        { 77, "MAC_CHARSET" },
        { 204, "RUSSIAN_CHARSET" },
        { 255, "OEM_CHARSET" },
        { 3, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.Charset));
        Indicator(5)->SetFontCharset(c.Charset);
        Load(4);
        Load(5);
        // A number without an entry must clear the selection, not leave the one from the case
        // before.
        if (c.Shown)
            EXPECT_EQ(ui.cbCharsets->currentText(), QLatin1String(c.Shown));
        else
            EXPECT_EQ(ui.cbCharsets->currentIndex(), -1);
        // Writing back what was loaded keeps the number, even one without a name.
        Click(ui.btChangeIndicator);
        // For 3 nothing is selected when the button is clicked, so the number has to survive
        // without help from the list.
        EXPECT_EQ(Indicator(5)->FontCharset(), c.Charset);
    }

    // The indicator still has the nameless charset 3 from the last case; choosing a named entry
    // has to replace it.
    ui.cbCharsets->setCurrentIndex(ui.cbCharsets->findText(QStringLiteral("GREEK_CHARSET")));
    Click(ui.btChangeIndicator);
    EXPECT_EQ(Indicator(5)->FontCharset(), 161);
}

TEST_F(IndicatorEditor, FontNameIsFoundWithoutRegardToCase)
{
    ASSERT_GT(ui.cbFontNames->count(), 0);
    // Takes a face from the list itself, so the test does not depend on which fonts are installed.
    const QString listed = ui.cbFontNames->itemText(ui.cbFontNames->count() - 1);
    Indicator(5)->SetFontName(listed.toUpper());
    Load(5);
    EXPECT_EQ(ui.cbFontNames->currentText().compare(listed, Qt::CaseInsensitive), 0);
    Click(ui.btChangeIndicator);
    EXPECT_EQ(Indicator(5)->FontName().compare(listed, Qt::CaseInsensitive), 0);
}

TEST_F(IndicatorEditor, MissingFontLoadsTheFaceDrawnInItsPlaceAndChangeKeepsTheLook)
{
    const QString missing = QStringLiteral("No Such Face 12345");
    // Qt may fall back to another face for a bold caption.
    for (const bool bold : { true, false }) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        // Each weight has an indicator of its own, so the second round does not start from a font
        // name the first one wrote.
        const int index = bold ? 5 : 6;
        QFont font(missing);
        font.setBold(bold);
        // QFontInfo reports the family really used. It is asked after the weight is set, because
        // the substitute can depend on it.
        const QString standIn = QFontInfo(font).family();
        ASSERT_GE(ui.cbFontNames->findText(standIn), 0);
        Indicator(index)->SetFontName(missing);
        Indicator(index)->SetFontStyle(bold ? TFontStyles(fsBold) : TFontStyles());
        Load(index);
        EXPECT_EQ(ui.cbFontNames->currentText(), standIn);

        // The picture is taken with the missing name still stored. Once Change has written the
        // substitute's name the pixels must be identical, as that face was being drawn all along.
        const QImage before = led->grab().toImage();
        Click(ui.btChangeIndicator);
        EXPECT_EQ(Indicator(index)->FontName(), standIn);
        EXPECT_EQ(led->grab().toImage(), before);
    }
}

TEST_F(IndicatorEditor, EmptyFontNameLoadsAsNoneAndChangeKeepsItEmpty)
{
    Indicator(5)->SetFontName(QString());
    Load(5);
    // An empty name is treated differently from a missing font: no substitute is selected, and
    // Change must not write one.
    EXPECT_EQ(ui.cbFontNames->currentIndex(), -1);
    Click(ui.btChangeIndicator);
    EXPECT_EQ(Indicator(5)->FontName(), QString());
}

TEST_F(IndicatorEditor, ChangeWritesEveryField)
{
    Load(9);
    ui.edIndicatorCaption->setText(QStringLiteral("Hold"));
    // Row 2 is ipBottom, by the order of the list and not of the enumeration.
    ui.cbIndicatorPlacement->setCurrentIndex(2);
    Type(ui.edIndicatorPosition, QStringLiteral("5"));
    // Clicks toggle, so the result depends on the loaded state: this indicator starts dark and
    // ends lit. Bold starts set and is cleared below, while italic and strikeout are switched on.
    Click(ui.ckIndicatorValue);
    ui.cbCharsets->setCurrentIndex(ui.cbCharsets->findText(QStringLiteral("THAI_CHARSET")));
    Type(ui.edFontSize, QStringLiteral("12"));
    ui.cbFontPitch->setCurrentIndex(1);
    Click(ui.ckFontBold);
    Click(ui.ckFontItalic);
    Click(ui.ckFontStrikeout);
    // Noted after all edits, so only what the Change button causes is counted.
    const int repaints = Internals(*led).Counts().Repaints;
    Click(ui.btChangeIndicator);

    const TLEDIndicator *indicator = Indicator(9);
    EXPECT_EQ(indicator->Caption(), QStringLiteral("Hold"));
    EXPECT_EQ(indicator->Placement(), ipBottom);
    EXPECT_EQ(indicator->Position(), 5);
    EXPECT_TRUE(indicator->Value());
    EXPECT_EQ(indicator->FontCharset(), 222);
    EXPECT_EQ(indicator->FontSize(), 12);
    EXPECT_EQ(indicator->FontPitch(), fpFixed);
    EXPECT_EQ(indicator->FontStyle(), TFontStyles(fsItalic | fsStrikeOut));
    // Asks for at least one more repaint, not an exact number, since several properties are
    // written.
    EXPECT_GT(Internals(*led).Counts().Repaints, repaints);
    // Nothing else moved.
    EXPECT_EQ(Indicator(8)->Caption(), QStringLiteral("Down"));
    EXPECT_EQ(Indicator(10)->Caption(), QStringLiteral("PM"));
}

TEST_F(IndicatorEditor, ChangeWithAnInvalidIndexDoesNothing)
{
    const std::vector<QString> before = Captions();
    for (const char *text : { "11", "-1" }) {
        SCOPED_TRACE(text);
        Type(ui.edIndicatorIndex, QLatin1String(text));
        ui.edIndicatorCaption->setText(QStringLiteral("Lost"));
        const int repaints = Internals(*led).Counts().Repaints;
        // Both buttons are tried with the same bad index; neither may alter the list, repaint or
        // correct the text in the index box.
        Click(ui.btChangeIndicator);
        Click(ui.btIndicatorDelete);
        EXPECT_EQ(Captions(), before);
        EXPECT_EQ(Internals(*led).Counts().Repaints, repaints);
        EXPECT_EQ(ui.edIndicatorIndex->text(), QLatin1String(text));
    }
}

// The index to delete, the index the box must show afterwards and the caption that must be loaded
// for it.
struct DeleteCase
{
    int Index;
    int IndexAfter;
    const char *Shown;
};

TEST_F(IndicatorEditor, DeleteKeepsTheIndexWhileItIsValid)
{
    // Deleting 3 moves the next indicator into its place, so the index stays. Deleting 10, the
    // last, leaves nothing there, and the index drops to 9.
    const DeleteCase cases[] = {
        { 3, 3, "Segment" },
        { 10, 9, "AM" },
        { 0, 0, "String" },
    };
    for (const DeleteCase &c : cases) {
        SCOPED_TRACE(c.Index);
        // A window of its own for each case, so that each deletion starts from the full list.
        TForm1 fresh;
        const TWindowControls freshUi(fresh);
        freshUi.Timer->stop();
        Type(freshUi.edIndicatorIndex, QString::number(c.Index));
        const QString deleted = fresh.Display()->Indicators()->Items(c.Index)->Caption();
        Click(freshUi.btIndicatorDelete);
        EXPECT_EQ(fresh.Display()->Indicators()->Count(), StartupIndicatorCount - 1);
        EXPECT_EQ(freshUi.edIndicatorIndex->text(), QString::number(c.IndexAfter));
        EXPECT_EQ(freshUi.edIndicatorCaption->text(), QLatin1String(c.Shown));
        // The start-up captions all differ, so the caption's absence proves that the intended
        // indicator was removed and not a neighbour.
        for (int i = 0; i < fresh.Display()->Indicators()->Count(); ++i)
            EXPECT_NE(fresh.Display()->Indicators()->Items(i)->Caption(), deleted);
    }
}

TEST_F(IndicatorEditor, DeletingTheOnlyIndicatorLeavesTheIndexAtMinusOne)
{
    // Deletes from the end so that the indicator at index 0 is the one that remains.
    while (Count() > 1)
        led->Indicators()->Delete(Count() - 1);
    Load(0);
    ASSERT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Integer"));
    Click(ui.btIndicatorDelete);
    EXPECT_EQ(Count(), 0);
    // The same step that takes a deleted last index 10 to 9 takes 0 to -1 here. That index names
    // no indicator, so nothing new is loaded.
    EXPECT_EQ(ui.edIndicatorIndex->text(), QStringLiteral("-1"));
    // The fields keep what they showed.
    EXPECT_EQ(ui.edIndicatorCaption->text(), QStringLiteral("Integer"));
    EXPECT_TRUE(ui.ckIndicatorValue->isChecked());
}

TEST_F(IndicatorEditor, DeleteDoesNotRepaint)
{
    Load(4);
    // Noted after loading, so only the deletion is measured.
    const int repaints = Internals(*led).Counts().Repaints;
    Click(ui.btIndicatorDelete);
    EXPECT_EQ(Internals(*led).Counts().Repaints, repaints);
}

TEST_F(IndicatorEditor, CountBoxesSetTheirStripsSlotCountWithoutRepainting)
{
    struct Case
    {
        const char *Name;
        // Pointers to members let one loop serve the four strips: Box picks the control in ui and
        // Cell the getter on the display, each applied to its object below.
        QSpinBox *TWindowControls::*Box;
        TLEDIndicatorCell *(TQuorvel::*Cell)() const;
    };
    const Case cases[] = {
        { "top", &TWindowControls::edTopIndicatorCount, &TQuorvel::TopIndicatorCell },
        { "left", &TWindowControls::edLeftIndicatorCount, &TQuorvel::LeftIndicatorCell },
        { "bottom", &TWindowControls::edBottomIndicatorCount, &TQuorvel::BottomIndicatorCell },
        { "right", &TWindowControls::edRightIndicatorCount, &TQuorvel::RightIndicatorCell },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const int repaints = Internals(*led).Counts().Repaints;
        const int layouts = Internals(*led).LayoutCount();
        Type(ui.*c.Box, QStringLiteral("9"));
        EXPECT_EQ(((*led).*c.Cell)()->Count, 9);
        // A negative count is stored just as typed; the box does not raise it to zero.
        Type(ui.*c.Box, QStringLiteral("-3"));
        EXPECT_EQ(((*led).*c.Cell)()->Count, -3);
        EXPECT_EQ(Internals(*led).Counts().Repaints, repaints);
        // A new count leads neither to a repaint nor to a new layout, so the strip keeps its
        // rectangle.
        EXPECT_EQ(Internals(*led).LayoutCount(), layouts);
    }
}

TEST_F(IndicatorEditor, TopCountOfFourPlacesTheLaterModesBeyondTheStrip)
{
    const TLEDIndicatorCell *strip = led->TopIndicatorCell();
    // The right edge of the usable part of the strip. It can be worked out once, as changing the
    // count does not lay the display out again.
    const int stripEnd = strip->CellLeft + strip->CellWidth - strip->RightMargin;
    // Shows that all seven modes fit at first, so the overrun below comes from the new count.
    ASSERT_LE(strip->IndicatorBounds(6).Right, stripEnd);
    Type(ui.edTopIndicatorCount, QStringLiteral("4"));
    // Position 3 is the last of four slots and still fits. Positions 4 to 6 keep their numbers and
    // land past the end; they are not squeezed in.
    EXPECT_LE(strip->IndicatorBounds(3).Right, stripEnd);
    for (int position = 4; position <= 6; ++position)
        EXPECT_GT(strip->IndicatorBounds(position).Right, stripEnd) << "position " << position;
}

} // namespace
