// The property pages of the demonstration window: "LED properties" and "Digit
// Properties", and the copy of the display's state into them.

#include "MainWindow.h"

#include "DemoApplication.h"
#include "DemoLists.h"
#include "DemoWidgets.h"
#include "PropertyPage.h"
#include "StringFunctions.h"
#include "TextSpinBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Quorvel;

namespace {

// The character a digit shows for the text of the one-character box: the
// blank for an empty box, '?' for a character beyond Latin-1, as AsString.
char DigitCharacter(const QString &text)
{
    if (text.isEmpty())
        return ' ';
    return text.left(1).toLatin1().at(0);
}

} // namespace

// ---- Binding -----------------------------------------------------------------

void TForm1::BindPageHandlers()
{
    const std::pair<TTextSpinBox * TForm1::*, THandler> spinBoxes[] = {
        { &TForm1::edDigitSelect, &TForm1::edDigitSelectChange },
        { &TForm1::edDigitAsInteger, &TForm1::edDigitAsIntegerChange },
        { &TForm1::edBlinkDigit, &TForm1::edBlinkDigitChange },
    };
    const std::pair<QComboBox * TForm1::*, THandler> lists[] = {};
    const std::pair<QPushButton * TForm1::*, THandler> buttons[] = {};
    const std::pair<QCheckBox * TForm1::*, THandler> checkBoxes[] = {
        { &TForm1::ckSegmentA, &TForm1::ckSegmentAClick },
        { &TForm1::ckSegmentB, &TForm1::ckSegmentBClick },
        { &TForm1::ckSegmentC, &TForm1::ckSegmentCClick },
        { &TForm1::ckSegmentD, &TForm1::ckSegmentDClick },
        { &TForm1::ckSegmentE, &TForm1::ckSegmentEClick },
        { &TForm1::ckSegmentF, &TForm1::ckSegmentFClick },
        { &TForm1::ckSegmentG, &TForm1::ckSegmentGClick },
        { &TForm1::ckSegmentDP, &TForm1::ckSegmentDPClick },
        { &TForm1::ckSegmentCOLN, &TForm1::ckSegmentCOLNClick },
        { &TForm1::ckBlinkSingle, &TForm1::ckBlinkSingleClick },
    };
    for (const auto &[box, handler] : spinBoxes)
        BindSpinBox(this->*box, handler);
    for (const auto &[list, handler] : lists)
        BindList(this->*list, handler);
    for (const auto &[button, handler] : buttons)
        BindButton(this->*button, handler);
    for (const auto &[box, handler] : checkBoxes)
        BindButton(this->*box, handler);
    BindEdit(edDigitAsChar, &TForm1::edDigitAsCharChange);
}

void TForm1::BindSpinBox(TTextSpinBox *box, THandler handler)
{
    connect(box, &TTextSpinBox::TextChange, this, [this, box, handler] { SpinBoxChange(box, handler); });
    connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] { SpinBoxEditingFinished(box); });
}

// Keys reach only the box with the focus: a change there is the user typing,
// and copying the display's state back leaves that box alone until the edit
// ends. A refused value ends the edit at once.
void TForm1::SpinBoxChange(QSpinBox *box, THandler handler)
{
    if (SettingControls)
        return;
    TypingBox = box->hasFocus() ? box : nullptr;
    if (!RunPageHandler(handler))
        ShowTypedValue();
}

void TForm1::SpinBoxEditingFinished(QSpinBox *box)
{
    if (box == TypingBox)
        ShowTypedValue();
}

void TForm1::ShowTypedValue()
{
    TypingBox = nullptr;
    ShowDisplayState();
}

// A list reports the window's own selections too; RunPageHandler passes over
// those made while the pages are being filled.
void TForm1::BindList(QComboBox *list, THandler handler)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, handler] { RunPageHandler(handler); });
}

// Clicks only: a check box the window sets itself raises no handler.
void TForm1::BindButton(QAbstractButton *button, THandler handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { RunPageHandler(handler); });
}

void TForm1::BindEdit(QLineEdit *edit, THandler handler)
{
    connect(edit, &QLineEdit::textChanged, this, [this, handler] { RunPageHandler(handler); });
}

bool TForm1::RunPageHandler(THandler handler)
{
    if (SettingControls)
        return true;
    return RunHandler([this, handler] { (this->*handler)(); });
}

void TForm1::ShowValue(QSpinBox *box, int value)
{
    if (box != TypingBox)
        box->setValue(value);
}

void TForm1::SetSpinValue(QSpinBox *box, int value)
{
    const QScopedValueRollback<bool> setting(SettingControls, true);
    box->setValue(value);
}

void TForm1::SetSpinRange(TTextSpinBox *box, int minimum, int maximum)
{
    const QScopedValueRollback<bool> setting(SettingControls, true);
    box->SetRangeKeepingText(minimum, maximum);
}

// ---- Copying the display's state into the pages -------------------------------

void TForm1::UpdatePages()
{
    ShowDisplayState();
    // The blink-digit box now shows the blink digit brought into the digit
    // range; a blink digit that a lowered digit count left behind follows it.
    if (LED->BlinkDigit() > LED->DigitCount() - 1)
        edBlinkDigitChange();
    edDigitSelectChange();
}

void TForm1::ShowDisplayState()
{
    const QScopedValueRollback<bool> setting(SettingControls, true);
    ckBlinkSingle->setChecked(LED->BlinkSingle());
    const int lastDigit = LED->DigitCount() - 1;
    SetSpinRange(edDigitSelect, 0, lastDigit);
    edBlinkDigit->setRange(0, lastDigit);
    ShowValue(edBlinkDigit, qBound(0, int(LED->BlinkDigit()), lastDigit));
}

std::optional<TColor> TForm1::RunColorDialog(TColor current)
{
    ColorDialog->setCurrentColor(ColorToQColor(current));
    if (ColorDialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return QColorToColor(ColorDialog->selectedColor());
}

// ---- Page "Digit Properties" -----------------------------------------------------

// One check box for each flag of a digit, in the order of the flag indices.
std::array<QCheckBox *, FlagCount> TForm1::FlagBoxes() const
{
    return { ckSegmentA, ckSegmentB, ckSegmentC, ckSegmentD, ckSegmentE, ckSegmentF, ckSegmentG, ckSegmentDP,
        ckSegmentCOLN };
}

TQuorvelDigit *TForm1::SelectedDigit() const { return DigitAt(SpinValue(edDigitSelect)); }

void TForm1::edDigitSelectChange()
{
    const TQuorvelDigit *digit = SelectedDigit();
    if (!digit)
        return;
    const auto boxes = FlagBoxes();
    for (int flag = 0; flag < FlagCount; ++flag)
        boxes[flag]->setChecked(digit->SegmentOn(flag));
}

void TForm1::SetSelectedDigitFlag(void (TQuorvelDigit::*setter)(bool), const QCheckBox *box)
{
    if (TQuorvelDigit *digit = SelectedDigit())
        (digit->*setter)(box->isChecked());
}

void TForm1::ckSegmentAClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetA, ckSegmentA); }

void TForm1::ckSegmentBClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetB, ckSegmentB); }

void TForm1::ckSegmentCClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetC, ckSegmentC); }

void TForm1::ckSegmentDClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetD, ckSegmentD); }

void TForm1::ckSegmentEClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetE, ckSegmentE); }

void TForm1::ckSegmentFClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetF, ckSegmentF); }

void TForm1::ckSegmentGClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetG, ckSegmentG); }

void TForm1::ckSegmentDPClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetDecimal, ckSegmentDP); }

void TForm1::ckSegmentCOLNClick() { SetSelectedDigitFlag(&TQuorvelDigit::SetColon, ckSegmentCOLN); }

void TForm1::edDigitAsIntegerChange()
{
    if (TQuorvelDigit *digit = SelectedDigit())
        digit->SetAsInteger(ByteValue(edDigitAsInteger));
}

void TForm1::edDigitAsCharChange()
{
    if (TQuorvelDigit *digit = SelectedDigit())
        digit->SetAsChar(DigitCharacter(edDigitAsChar->text()));
}

void TForm1::ckBlinkSingleClick() { LED->SetBlinkSingle(ckBlinkSingle->isChecked()); }

void TForm1::edBlinkDigitChange() { LED->SetBlinkDigit(ByteValue(edBlinkDigit)); }
