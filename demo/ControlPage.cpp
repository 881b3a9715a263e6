// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The page "Control Properties" of the demonstration window.

#include "ControlPage.h"

#include "DemoLists.h"
#include "DemoWidgets.h"
#include "PageRows.h"

#include <Quorvel/QuorvelJson.h>

#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QPushButton>

#include <climits>
#include <functional>
#include <utility>

using namespace Quorvel;

namespace {

// Qt adds a widget's size to its place in int arithmetic: with the place
// within these bounds, the sum stays in range for every size Qt allows.
constexpr int MaxDisplayPlace = QWIDGETSIZE_MAX;

// Takes the entry for Top or Left through SpinValue() and clamps it before it reaches
// QWidget::move(). QWIDGETSIZE_MAX is 16777215, so an entry of 20000000 becomes 16777215; adding
// the largest size Qt allows gives 33554430, far below INT_MAX. Negative places stay possible,
// down to -16777215, so the display can be moved partly or wholly out of its parent.
int DisplayPlace(const QSpinBox *box) { return qBound(-MaxDisplayPlace, SpinValue(box), MaxDisplayPlace); }

// Wider than the other lists, for the themes' names.
constexpr QRect ThemeList(388, 160, 105, ListHeight);

} // namespace

// The order of the calls matters: BindControls() copies the control pointers into its tables, so
// the controls have to exist by then, and the closing ShowDisplayState() needs them to show the
// display's present values.
TControlPage::TControlPage(TQuorvel *display, QWidget *parent)
    : TPropertyPage(display, parent)
{
    CreateControls();
    BindControls();
    ShowOnPropertyChanges();
    ShowDisplayState();
}

// Describes the controls as tables, one row each: the member that holds the control, its object
// name, its place and its label. BindControls() and ShowState() use these members without a null
// check, so a control dropped from a table here must go from both of them too.
void TControlPage::CreateControls()
{
    // clang-format off
    const TSpinBoxRow<TControlPage> spinBoxes[] = {
        { &TControlPage::edBevelOuterWidth, "edBevelOuterWidth", Spin(108, 16), { "Label18", "Outer Bevel Width", 12, 20 } },
        { &TControlPage::edBevelInnerWidth, "edBevelInnerWidth", Spin(108, 64), { "Label20", "Inner Bevel Width", 12, 68 } },
        { &TControlPage::edBorderWidth, "edBorderWidth", Spin(276, 16), { "Label22", "Border Width", 200, 20 } },
        { &TControlPage::edTopMargin, "edTopMargin", Spin(276, 64), { "Label3", "Top Margin", 200, 68 } },
        { &TControlPage::edLeftMargin, "edLeftMargin", Spin(276, 88), { "Label4", "Left Margin", 200, 92 } },
        { &TControlPage::edBottomMargin, "edBottomMargin", Spin(276, 112), { "Label5", "Bottom Margin", 200, 116 } },
        { &TControlPage::edRightMargin, "edRightMargin", Spin(276, 136), { "Label2", "Right Margin", 200, 140 } },
        { &TControlPage::edTop, "edTop", Spin(388, 40), { "Label29", "Top", 340, 44 } },
        { &TControlPage::edLeft, "edLeft", Spin(388, 64), { "Label30", "Left", 340, 68 } },
        { &TControlPage::edHeight, "edHeight", Spin(388, 88), { "Label31", "Height", 340, 92 } },
        { &TControlPage::edWidth, "edWidth", Spin(388, 112), { "Label32", "Width", 340, 116 } },
    };
    // Both bevel lists take their captions from BevelStyleItems, the table that BindControls() and
    // ShowState() also use to turn an entry into a style and back. The theme list shows the names
    // from QuorvelThemes() unchanged, because the chosen text itself is handed to QuorvelTheme().
    const TListRow<TControlPage> lists[] = {
        { &TControlPage::cbBevelOuterStyle, "cbBevelOuterStyle", List(108, 40), { "Label19", "Outer Bevel Style", 12, 44 }, ListCaptions(BevelStyleItems) },
        { &TControlPage::cbBevelInnerStyle, "cbBevelInnerStyle", List(108, 88), { "Label21", "Inner Bevel Style", 12, 92 }, ListCaptions(BevelStyleItems) },
        { &TControlPage::cbTheme, "cbTheme", ThemeList, { "LabelTheme", "Theme", 340, 164 }, QuorvelThemes() },
    };
    const TSwatchRow<TControlPage> swatches[] = {
        { &TControlPage::shBevelLightColor, "shBevelLightColor", Swatch(108, 112), { "Label23", "Bevel Light Color", 12, 120 } },
        { &TControlPage::shBevelShadowColor, "shBevelShadowColor", Swatch(108, 136), { "Label24", "Bevel Shadow Clr", 12, 144 } },
        { &TControlPage::shBevelColor, "shBevelColor", Swatch(108, 160), { "Label25", "Bevel Color", 12, 168 } },
        { &TControlPage::shBorderColor, "shBorderColor", Swatch(276, 40), { "Label26", "Border Color", 200, 44 } },
    };
    // Each button sits on its swatch's row, 28 pixels further right (108 to 136, 276 to 304), so
    // moving a swatch means moving its button as well.
    const TButtonRow<TControlPage> buttons[] = {
        { &TControlPage::btBevelLightColor, "btBevelLightColor", "...", Swatch(136, 112), "Bevel Light Color" },
        { &TControlPage::btBevelShadowColor, "btBevelShadowColor", "...", Swatch(136, 136), "Bevel Shadow Color" },
        { &TControlPage::btBevelColor, "btBevelColor", "...", Swatch(136, 160), "Bevel Color" },
        { &TControlPage::btBorderColor, "btBorderColor", "...", Swatch(304, 40), "Border Color" },
    };
    // clang-format on

    // Created kind by kind, as the other pages are: that is the tab order.
    CreateSpinBoxes(this, spinBoxes);
    CreateLists(this, lists);
    CreateSwatches(this, swatches);
    CreateButtons(this, buttons);
}

// Connects the controls to the display's writers. The tables are local and gone when this returns,
// so the handlers must hold copies of what they need from a row, not references to it.
void TControlPage::BindControls()
{
    const std::pair<TTextSpinBox *, THandler> spinBoxes[] = {
        { edBevelOuterWidth, [this] { WriteSpinValue(&TQuorvel::SetBevelOuterWidth, edBevelOuterWidth); } },
        { edBevelInnerWidth, [this] { WriteSpinValue(&TQuorvel::SetBevelInnerWidth, edBevelInnerWidth); } },
        { edBorderWidth, [this] { WriteSpinValue(&TQuorvel::SetBorderWidth, edBorderWidth); } },
        { edTopMargin, [this] { WriteSpinValue(&TQuorvel::SetTopMargin, edTopMargin); } },
        { edLeftMargin, [this] { WriteSpinValue(&TQuorvel::SetLeftMargin, edLeftMargin); } },
        { edBottomMargin, [this] { WriteSpinValue(&TQuorvel::SetBottomMargin, edBottomMargin); } },
        { edRightMargin, [this] { WriteSpinValue(&TQuorvel::SetRightMargin, edRightMargin); } },
        { edTop, [this] { WriteTop(); } },
        { edLeft, [this] { WriteLeft(); } },
        { edHeight, [this] { WriteHeight(); } },
        { edWidth, [this] { WriteWidth(); } },
    };
    const std::pair<QComboBox *, void (TQuorvel::*)(TBevelCut)> lists[] = {
        { cbBevelOuterStyle, &TQuorvel::SetBevelOuterStyle },
        { cbBevelInnerStyle, &TQuorvel::SetBevelInnerStyle },
    };
    // Ties a button to one colour property: the getter and setter must belong to the same
    // property, and the swatch must be the one ShowState() fills from that getter.
    struct TColorRow
    {
        QPushButton *Button;
        TColor (TQuorvel::*Getter)() const;
        void (TQuorvel::*Setter)(TColor);
        TColorSwatch *Swatch;
    };
    const TColorRow colors[] = {
        { btBevelLightColor, &TQuorvel::BevelLightColor, &TQuorvel::SetBevelLightColor, shBevelLightColor },
        { btBevelShadowColor, &TQuorvel::BevelShadowColor, &TQuorvel::SetBevelShadowColor, shBevelShadowColor },
        { btBevelColor, &TQuorvel::BevelColor, &TQuorvel::SetBevelColor, shBevelColor },
        { btBorderColor, &TQuorvel::BorderColor, &TQuorvel::SetBorderColor, shBorderColor },
    };
    for (const auto &[box, handler] : spinBoxes)
        BindSpinBox(box, handler);
    for (const auto &[list, setter] : lists) {
        // The init-captures copy the list and the setter out of the structured binding, which
        // refers to an element of the local array; capturing by reference would leave the handler
        // with a dangling reference.
        BindList(list, [this, list = list, setter = setter] {
            // ListValue() can come back without a style, and then nothing is written to the
            // display.
            if (const auto style = ListValue(list, BevelStyleItems))
                std::invoke(setter, m_display, *style);
        });
    }
    // The row is captured by value, since the handler runs long after the colors array has gone.
    for (const TColorRow &row : colors)
        BindButton(row.Button, [this, row] { ChooseColor(row.Getter, row.Setter, row.Swatch); });
    // A theme is no state of the display: the list keeps the last one chosen.
    BindList(cbTheme, [this] {
        // A combo box with nothing selected has index -1 and an empty text, for which
        // QuorvelTheme() would throw as for an unknown name. ApplyQuorvel() writes just the
        // theme's keys, and the change signals of the properties it alters bring the other fields
        // of this page up to date.
        if (cbTheme->currentIndex() >= 0)
            ApplyQuorvel(*m_display, QuorvelTheme(cbTheme->currentText()));
    });
}

// Whoever changes one of the page's properties, the page shows it.
void TControlPage::ShowOnPropertyChanges()
{
    // The parameter is auto because the signals may differ in their argument types, and so in the
    // type of the member pointer. Passing this as the receiver ends the connections when the page
    // is destroyed.
    const auto showOn = [this](auto signal) { connect(m_display, signal, this, &TControlPage::ShowDisplayState); };
    showOn(&TQuorvel::BevelOuterWidthChanged);
    showOn(&TQuorvel::BevelOuterStyleChanged);
    showOn(&TQuorvel::BevelInnerWidthChanged);
    showOn(&TQuorvel::BevelInnerStyleChanged);
    showOn(&TQuorvel::BevelLightColorChanged);
    showOn(&TQuorvel::BevelShadowColorChanged);
    showOn(&TQuorvel::BevelColorChanged);
    showOn(&TQuorvel::BorderWidthChanged);
    showOn(&TQuorvel::BorderColorChanged);
    showOn(&TQuorvel::TopMarginChanged);
    showOn(&TQuorvel::LeftMarginChanged);
    showOn(&TQuorvel::BottomMarginChanged);
    showOn(&TQuorvel::RightMarginChanged);
    // The display's place and size have no signals of their own.
    m_display->installEventFilter(this);
}

// Refreshes the page after the display has moved or been resized, whether by the page's own fields
// or by other code. Qt sends both events once the new geometry is set, so ShowState() already
// reads the new values. An entry of 20000000 in edTop, for instance, moves the display to
// 16777215, and the Move event leads back here to show that.
bool TControlPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        ShowDisplayState();
    // The event is passed on rather than consumed here; the base class decides whether the display
    // still receives it.
    return TPropertyPage::eventFilter(watched, event);
}

// Reads each value back from the display instead of trusting the entry, so that a value the
// display adjusted is shown as it now stands. A property added to this page needs a line here and
// its signal in ShowOnPropertyChanges(). The theme list is left out, as the display has no theme
// to read.
void TControlPage::ShowState()
{
    ShowValue(edBevelOuterWidth, m_display->BevelOuterWidth());
    SelectListItem(cbBevelOuterStyle, BevelStyleItems, m_display->BevelOuterStyle());
    ShowValue(edBevelInnerWidth, m_display->BevelInnerWidth());
    SelectListItem(cbBevelInnerStyle, BevelStyleItems, m_display->BevelInnerStyle());
    shBevelLightColor->SetBrushColor(m_display->BevelLightColor());
    shBevelShadowColor->SetBrushColor(m_display->BevelShadowColor());
    shBevelColor->SetBrushColor(m_display->BevelColor());
    ShowValue(edBorderWidth, m_display->BorderWidth());
    shBorderColor->SetBrushColor(m_display->BorderColor());
    ShowValue(edTopMargin, m_display->TopMargin());
    ShowValue(edLeftMargin, m_display->LeftMargin());
    ShowValue(edBottomMargin, m_display->BottomMargin());
    ShowValue(edRightMargin, m_display->RightMargin());
    // y() and x() match what move() takes, including the window frame if the display is a
    // top-level window; geometry() would leave the frame out and the values would drift.
    ShowValue(edTop, m_display->y());
    ShowValue(edLeft, m_display->x());
    ShowValue(edHeight, m_display->height());
    ShowValue(edWidth, m_display->width());
}

// Serves the properties whose setter takes a single int. The place and size go through the Write
// methods below, because QWidget sets them in pairs.
void TControlPage::WriteSpinValue(void (TQuorvel::*setter)(int), const QSpinBox *box)
{
    std::invoke(setter, m_display, SpinValue(box));
}

// move() takes both coordinates, so the one not being edited is read from the display itself, not
// from its field, which might hold an unfinished entry.
void TControlPage::WriteTop() { m_display->move(m_display->x(), DisplayPlace(edTop)); }

void TControlPage::WriteLeft() { m_display->move(DisplayPlace(edLeft), m_display->y()); }

// The entry needs no clamp of its own, because resize() keeps the size between the widget's
// minimum and maximum size.
void TControlPage::WriteHeight() { m_display->resize(m_display->width(), SpinValue(edHeight)); }

void TControlPage::WriteWidth() { m_display->resize(SpinValue(edWidth), m_display->height()); }
