// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The indicator editor of the demonstration window, page "Indicators".

#include "IndicatorEditor.h"

#include "DemoApplication.h"
#include "DemoLists.h"
#include "DemoWidgets.h"
#include "PageRows.h"
#include "TextSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>

#include <climits>
#include <optional>

using namespace Quorvel;

namespace {

// The charset list's item for a charset number: the item named by the
// number's identifier, or none when the number has no identifier.
int CharsetListIndex(const QComboBox *list, TFontCharset charset)
{
    const int entry = ListIndexOf(CharsetItems, charset);
    if (entry < 0)
        return -1;
    return list->findText(QLatin1String(CharsetItems[entry].Caption), Qt::MatchFixedString);
}

// The charset number of the selected identifier; none when nothing is selected.
std::optional<TFontCharset> SelectedCharset(const QComboBox *list)
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    const QString identifier = list->currentText();
    for (const TListItem<TFontCharset> &item : CharsetItems) {
        if (identifier.compare(QLatin1String(item.Caption), Qt::CaseInsensitive) == 0)
            return item.Value;
    }
    return std::nullopt;
}

// The face Qt draws a caption in when the indicator's font is missing.
QString StandInFamily(const TLEDIndicator &indicator)
{
    QFont font(indicator.FontName());
    if (indicator.FontPitch() == fpFixed)
        font.setStyleHint(QFont::Monospace);
    if (indicator.FontPitch() != fpDefault)
        font.setFixedPitch(indicator.FontPitch() == fpFixed);
    font.setBold(indicator.FontStyle().testFlag(fsBold));
    font.setItalic(indicator.FontStyle().testFlag(fsItalic));
    return QFontInfo(font).family();
}

// The font list's item for an indicator: its own font, or where that is
// missing, the face drawn in its place, so that "Change" keeps the caption's
// look. An empty name selects nothing, and "Change" keeps it empty.
int FontListIndex(const QComboBox *list, const TLEDIndicator &indicator)
{
    if (indicator.FontName().isEmpty())
        return -1;
    const int named = list->findText(indicator.FontName(), Qt::MatchFixedString);
    if (named >= 0)
        return named;
    return list->findText(StandInFamily(indicator), Qt::MatchFixedString);
}

} // namespace

TIndicatorEditor::TIndicatorEditor(TQuorvel *display, QWidget *parent)
    : QWidget(parent)
    , m_display(display)
{
    CreateControls();
    FillFontLists();
    BindControls();
    ReloadOnPropertyChanges();
    ShowStripCounts();
    LoadIndicator();
}

void TIndicatorEditor::CreateControls()
{
    // clang-format off
    const TSpinBoxRow<TIndicatorEditor> spinBoxes[] = {
        { &TIndicatorEditor::edIndicatorIndex, "edIndicatorIndex", { 96, 40, 45, 22 }, { "Label44", "Indicator", 16, 44 } },
        { &TIndicatorEditor::edIndicatorPosition, "edIndicatorPosition", { 96, 112, 45, 22 }, { "Label46", "Position", 16, 116 } },
        { &TIndicatorEditor::edFontSize, "edFontSize", { 328, 88, 49, 22 }, { "Label50", "Font Size", 260, 92 } },
        { &TIndicatorEditor::edTopIndicatorCount, "edTopIndicatorCount", { 576, 40, 45, 22 }, { "Label52", "Top Ind Count", 484, 44 } },
        { &TIndicatorEditor::edLeftIndicatorCount, "edLeftIndicatorCount", { 576, 64, 45, 22 }, { "Label53", "Left Ind Count", 484, 68 } },
        { &TIndicatorEditor::edBottomIndicatorCount, "edBottomIndicatorCount", { 576, 88, 45, 22 }, { "Label54", "Bottom Ind Count", 484, 92 } },
        { &TIndicatorEditor::edRightIndicatorCount, "edRightIndicatorCount", { 576, 112, 45, 22 }, { "Label55", "Right Ind Count", 484, 116 } },
    };
    const TListRow<TIndicatorEditor> lists[] = {
        { &TIndicatorEditor::cbIndicatorPlacement, "cbIndicatorPlacement", { 96, 88, 117, 21 }, { "Label47", "Placement", 16, 92 }, ListCaptions(IndicatorPlacementItems) },
        { &TIndicatorEditor::cbFontNames, "cbFontNames", { 328, 40, 145, 21 }, { "Label48", "Font Name", 260, 44 }, {} },
        { &TIndicatorEditor::cbCharsets, "cbCharsets", { 328, 64, 145, 21 }, { "Label49", "Charset", 260, 68 }, {} },
        { &TIndicatorEditor::cbFontPitch, "cbFontPitch", { 328, 112, 145, 21 }, { "Label51", "Pitch", 260, 116 }, ListCaptions(FontPitchItems) },
    };
    const TButtonRow<TIndicatorEditor> buttons[] = {
        { &TIndicatorEditor::btAddIndicator, "btAddIndicator", "Add", { 16, 8, 53, 25 } },
        { &TIndicatorEditor::btChangeIndicator, "btChangeIndicator", "Change", { 80, 8, 53, 25 } },
        { &TIndicatorEditor::btIndicatorDelete, "btIndicatorDelete", "Delete", { 148, 8, 53, 25 } },
    };
    const TCheckBoxRow<TIndicatorEditor> checkBoxes[] = {
        { &TIndicatorEditor::ckIndicatorValue, "ckIndicatorValue", "Value", { 12, 140, 97, 17 } },
        { &TIndicatorEditor::ckFontBold, "ckFontBold", "Bold", { 260, 140, 97, 17 } },
        { &TIndicatorEditor::ckFontItalic, "ckFontItalic", "Italic", { 260, 160, 97, 17 } },
        { &TIndicatorEditor::ckFontUnderline, "ckFontUnderline", "Underline", { 260, 180, 97, 13 } },
        { &TIndicatorEditor::ckFontStrikeout, "ckFontStrikeout", "Strikeout", { 260, 196, 97, 17 } },
    };
    // clang-format on

    // Created in the order of the other pages' tables, which is their tab order.
    CreateSpinBoxes(this, spinBoxes);
    CreateLists(this, lists);
    edIndicatorCaption = CreateLabelledChild<QLineEdit>(
        this, "edIndicatorCaption", { 96, 64, 121, 21 }, { "Label45", "Caption", 16, 68 });
    CreateButtons(this, buttons);
    CreateCheckBoxes(this, checkBoxes);
    // Right-to-left puts the caption at the left and the box at the right end.
    for (const TCheckBoxRow<TIndicatorEditor> &row : checkBoxes)
        (this->*row.Box)->setLayoutDirection(Qt::RightToLeft);
}

void TIndicatorEditor::FillFontLists()
{
    QStringList fonts = QFontDatabase::families();
    fonts.sort(Qt::CaseInsensitive);
    cbFontNames->addItems(fonts);
    cbFontNames->setCurrentIndex(-1);
    for (const TListItem<TFontCharset> &charset : CharsetItems)
        cbCharsets->addItem(QLatin1String(charset.Caption));
    cbCharsets->setCurrentIndex(-1);
}

void TIndicatorEditor::BindControls()
{
    const std::pair<QPushButton * TIndicatorEditor::*, THandler> buttons[] = {
        { &TIndicatorEditor::btAddIndicator, &TIndicatorEditor::AddIndicator },
        { &TIndicatorEditor::btChangeIndicator, &TIndicatorEditor::ChangeIndicator },
        { &TIndicatorEditor::btIndicatorDelete, &TIndicatorEditor::DeleteIndicator },
    };
    const std::pair<TTextSpinBox * TIndicatorEditor::*, THandler> spinBoxes[] = {
        { &TIndicatorEditor::edIndicatorIndex, &TIndicatorEditor::LoadIndicator },
        { &TIndicatorEditor::edTopIndicatorCount, &TIndicatorEditor::WriteTopCount },
        { &TIndicatorEditor::edLeftIndicatorCount, &TIndicatorEditor::WriteLeftCount },
        { &TIndicatorEditor::edBottomIndicatorCount, &TIndicatorEditor::WriteBottomCount },
        { &TIndicatorEditor::edRightIndicatorCount, &TIndicatorEditor::WriteRightCount },
    };
    for (const auto &[button, handler] : buttons)
        connect(this->*button, &QAbstractButton::clicked, this, [this, handler] { RunPageHandler(handler); });
    for (const auto &[box, handler] : spinBoxes)
        BindSpinBox(this->*box, handler);
}

// A finished edit shows what the display holds: a count box that held no
// number shows the count written.
void TIndicatorEditor::BindSpinBox(TTextSpinBox *box, THandler handler)
{
    connect(box, &TTextSpinBox::TextChange, this, [this, handler] { RunPageHandler(handler); });
    connect(box, &QAbstractSpinBox::editingFinished, this, &TIndicatorEditor::ShowStripCounts);
}

// Every property the pages write reloads the indicator, and so does a click
// on an indicator, which switches the demo mode; the values the demo writes
// on each tick do not, so that the user's unsaved edits stay.
void TIndicatorEditor::ReloadOnPropertyChanges()
{
    const auto reloadOn = [this](auto signal) {
        connect(m_display, signal, this, [this] { RunPageHandler(&TIndicatorEditor::LoadIndicator); });
    };
    reloadOn(&TQuorvel::BrightColorChanged);
    reloadOn(&TQuorvel::DimColorChanged);
    reloadOn(&TQuorvel::BackColorChanged);
    reloadOn(&TQuorvel::SpacingChanged);
    reloadOn(&TQuorvel::GapChanged);
    reloadOn(&TQuorvel::SegWidthChanged);
    reloadOn(&TQuorvel::VertSegLengthChanged);
    reloadOn(&TQuorvel::HorzSegLengthChanged);
    reloadOn(&TQuorvel::SegShapeChanged);
    reloadOn(&TQuorvel::DigitCountChanged);
    reloadOn(&TQuorvel::ShowDecimalChanged);
    reloadOn(&TQuorvel::ShowColonChanged);
    reloadOn(&TQuorvel::DecimalAtChanged);
    reloadOn(&TQuorvel::DecimalShapeChanged);
    reloadOn(&TQuorvel::ColonShapeChanged);
    reloadOn(&TQuorvel::AutoLayoutChanged);
    reloadOn(&TQuorvel::TopMarginChanged);
    reloadOn(&TQuorvel::LeftMarginChanged);
    reloadOn(&TQuorvel::BottomMarginChanged);
    reloadOn(&TQuorvel::RightMarginChanged);
    reloadOn(&TQuorvel::PolarityDisplayChanged);
    reloadOn(&TQuorvel::LeadingZeroBlankChanged);
    reloadOn(&TQuorvel::BevelInnerStyleChanged);
    reloadOn(&TQuorvel::BevelInnerWidthChanged);
    reloadOn(&TQuorvel::BevelOuterStyleChanged);
    reloadOn(&TQuorvel::BevelOuterWidthChanged);
    reloadOn(&TQuorvel::BevelLightColorChanged);
    reloadOn(&TQuorvel::BevelShadowColorChanged);
    reloadOn(&TQuorvel::BevelColorChanged);
    reloadOn(&TQuorvel::BorderWidthChanged);
    reloadOn(&TQuorvel::BorderColorChanged);
    reloadOn(&TQuorvel::SlantChanged);
    reloadOn(&TQuorvel::AALevelChanged);
    reloadOn(&TQuorvel::indicatorClicked);
    // The display's place and size have no signals of their own.
    m_display->installEventFilter(this);
}

bool TIndicatorEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        RunPageHandler(&TIndicatorEditor::LoadIndicator);
    return QWidget::eventFilter(watched, event);
}

void TIndicatorEditor::RunPageHandler(THandler handler)
{
    if (!m_settingControls)
        RunHandler([this, handler] { (this->*handler)(); });
}

// In the order the editor loads and writes them.
std::array<std::pair<QCheckBox *, TFontStyle>, 4> TIndicatorEditor::StyleBoxes() const
{
    return { { { ckFontBold, fsBold }, { ckFontItalic, fsItalic }, { ckFontUnderline, fsUnderline },
        { ckFontStrikeout, fsStrikeOut } } };
}

// The indicator whose index the index box shows, or null when there is none.
TLEDIndicator *TIndicatorEditor::CurrentIndicator() const
{
    const int index = SpinValue(edIndicatorIndex);
    if (index < 0 || index >= m_display->Indicators()->Count())
        return nullptr;
    return m_display->Indicators()->Items(index);
}

void TIndicatorEditor::SetIndex(int index)
{
    const QScopedValueRollback<bool> setting(m_settingControls, true);
    edIndicatorIndex->setValue(index);
}

// The strips' slot counts change only through their boxes.
void TIndicatorEditor::ShowStripCounts()
{
    const QScopedValueRollback<bool> setting(m_settingControls, true);
    edTopIndicatorCount->setValue(m_display->TopIndicatorCell()->Count);
    edLeftIndicatorCount->setValue(m_display->LeftIndicatorCell()->Count);
    edBottomIndicatorCount->setValue(m_display->BottomIndicatorCell()->Count);
    edRightIndicatorCount->setValue(m_display->RightIndicatorCell()->Count);
}

// Adding does not repaint the display: a new indicator has no caption yet.
void TIndicatorEditor::AddIndicator()
{
    m_display->Indicators()->Add();
    SetIndex(m_display->Indicators()->Count() - 1);
    LoadIndicator();
}

void TIndicatorEditor::LoadIndicator()
{
    const TLEDIndicator *indicator = CurrentIndicator();
    if (!indicator)
        return;
    edIndicatorCaption->setText(indicator->Caption());
    SelectListItem(cbIndicatorPlacement, IndicatorPlacementItems, indicator->Placement());
    edIndicatorPosition->setValue(indicator->Position());
    ckIndicatorValue->setChecked(indicator->Value());
    cbFontNames->setCurrentIndex(FontListIndex(cbFontNames, *indicator));
    cbCharsets->setCurrentIndex(CharsetListIndex(cbCharsets, indicator->FontCharset()));
    edFontSize->setValue(indicator->FontSize());
    SelectListItem(cbFontPitch, FontPitchItems, indicator->FontPitch());
    for (const auto &[box, style] : StyleBoxes())
        box->setChecked(indicator->FontStyle().testFlag(style));
}

// Every field is written, edited or not; each write that changes the
// indicator repaints the display.
void TIndicatorEditor::ChangeIndicator()
{
    TLEDIndicator *indicator = CurrentIndicator();
    if (!indicator)
        return;
    indicator->SetCaption(edIndicatorCaption->text());
    if (const auto placement = ListValue(cbIndicatorPlacement, IndicatorPlacementItems))
        indicator->SetPlacement(*placement);
    indicator->SetPosition(SpinValue(edIndicatorPosition));
    indicator->SetValue(ckIndicatorValue->isChecked());
    indicator->SetFontName(cbFontNames->currentIndex() >= 0 ? cbFontNames->currentText() : QString());
    if (const auto charset = SelectedCharset(cbCharsets))
        indicator->SetFontCharset(*charset);
    indicator->SetFontSize(SpinValue(edFontSize));
    if (const auto pitch = ListValue(cbFontPitch, FontPitchItems))
        indicator->SetFontPitch(*pitch);
    indicator->SetFontStyle({});
    for (const auto &[box, style] : StyleBoxes()) {
        if (box->isChecked())
            indicator->SetFontStyle(indicator->FontStyle() | style);
    }
}

// Deleting does not repaint the display; the caption goes at its next repaint.
void TIndicatorEditor::DeleteIndicator()
{
    const int index = SpinValue(edIndicatorIndex);
    if (!CurrentIndicator())
        return;
    m_display->Indicators()->Delete(index);
    const int count = m_display->Indicators()->Count();
    if (index >= count)
        SetIndex(count - 1);
    LoadIndicator();
}

// The strips' slot counts are plain fields: they show at the next repaint.
void TIndicatorEditor::WriteTopCount() { m_display->TopIndicatorCell()->Count = SpinValue(edTopIndicatorCount); }

void TIndicatorEditor::WriteLeftCount() { m_display->LeftIndicatorCell()->Count = SpinValue(edLeftIndicatorCount); }

void TIndicatorEditor::WriteBottomCount()
{
    m_display->BottomIndicatorCell()->Count = SpinValue(edBottomIndicatorCount);
}

void TIndicatorEditor::WriteRightCount() { m_display->RightIndicatorCell()->Count = SpinValue(edRightIndicatorCount); }
