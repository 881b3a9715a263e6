// The indicator editor of the demonstration window, page "Indicators".

#include "MainWindow.h"

#include "DemoLists.h"
#include "DemoWidgets.h"
#include "TextSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <optional>
#include <utility>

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

void TForm1::BindIndicatorEditor()
{
    const std::pair<QPushButton * TForm1::*, THandler> buttons[] = {
        { &TForm1::btAddIndicator, &TForm1::btAddIndicatorClick },
        { &TForm1::btChangeIndicator, &TForm1::btChangeIndicatorClick },
        { &TForm1::btIndicatorDelete, &TForm1::btIndicatorDeleteClick },
    };
    const std::pair<TTextSpinBox * TForm1::*, THandler> spinBoxes[] = {
        { &TForm1::edIndicatorIndex, &TForm1::edIndicatorIndexChange },
        { &TForm1::edTopIndicatorCount, &TForm1::edTopIndicatorCountChange },
        { &TForm1::edLeftIndicatorCount, &TForm1::edLeftIndicatorCountChange },
        { &TForm1::edBottomIndicatorCount, &TForm1::edBottomIndicatorCountChange },
        { &TForm1::edRightIndicatorCount, &TForm1::edRightIndicatorCountChange },
    };
    for (const auto &[button, handler] : buttons)
        BindButton(this->*button, handler);
    for (const auto &[box, handler] : spinBoxes)
        BindSpinBox(this->*box, handler);
}

// In the order the editor loads and writes them.
std::array<std::pair<QCheckBox *, TFontStyle>, 4> TForm1::StyleBoxes() const
{
    return { { { ckFontBold, fsBold }, { ckFontItalic, fsItalic }, { ckFontUnderline, fsUnderline },
        { ckFontStrikeout, fsStrikeOut } } };
}

// The indicator whose index the index box shows, or null when there is none.
TLEDIndicator *TForm1::CurrentIndicator() const
{
    const int index = SpinValue(edIndicatorIndex);
    if (index < 0 || index >= LED->Indicators()->Count())
        return nullptr;
    return LED->Indicators()->Items(index);
}

// Adding does not repaint the display: a new indicator has no caption yet.
void TForm1::btAddIndicatorClick()
{
    LED->Indicators()->Add();
    SetSpinValue(edIndicatorIndex, LED->Indicators()->Count() - 1);
    edIndicatorIndexChange();
}

void TForm1::edIndicatorIndexChange()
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
void TForm1::btChangeIndicatorClick()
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
void TForm1::btIndicatorDeleteClick()
{
    const int index = SpinValue(edIndicatorIndex);
    if (!CurrentIndicator())
        return;
    LED->Indicators()->Delete(index);
    const int count = LED->Indicators()->Count();
    if (index >= count)
        SetSpinValue(edIndicatorIndex, count - 1);
    edIndicatorIndexChange();
}

// The strips' slot counts are plain fields: they show at the next repaint.
void TForm1::edTopIndicatorCountChange() { LED->TopIndicatorCell()->Count = SpinValue(edTopIndicatorCount); }

void TForm1::edLeftIndicatorCountChange() { LED->LeftIndicatorCell()->Count = SpinValue(edLeftIndicatorCount); }

void TForm1::edBottomIndicatorCountChange() { LED->BottomIndicatorCell()->Count = SpinValue(edBottomIndicatorCount); }

void TForm1::edRightIndicatorCountChange() { LED->RightIndicatorCell()->Count = SpinValue(edRightIndicatorCount); }
