// The property pages of the demonstration window: "LED properties" and "Digit
// Properties", and the copy of the display's state into them.

#include "MainWindow.h"

#include "DemoApplication.h"
#include "DemoLists.h"
#include "DemoWidgets.h"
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

// A value outside the range of the property's type, refused before the write.
class ERangeError : public std::range_error
{
public:
    ERangeError()
        : std::range_error("Range check error")
    {
    }
};

// A text that is no number of the kind asked for.
class EConvertError : public std::invalid_argument
{
public:
    explicit EConvertError(const QString &message)
        : std::invalid_argument(message.toLocal8Bit().toStdString())
    {
    }
};

template <typename T> T CheckedValue(int value)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw ERangeError();
    return T(value);
}

quint8 ByteValue(const QSpinBox *box) { return CheckedValue<quint8>(SpinValue(box)); }

qint8 SignedByteValue(const QSpinBox *box) { return CheckedValue<qint8>(SpinValue(box)); }

// A message quotes at most this much of what the user typed, so that a long
// entry cannot push the message box past the screen.
constexpr int MaxEchoedInput = 32;

QString EchoedInput(const QString &text)
{
    if (text.size() <= MaxEchoedInput)
        return text;
    return text.left(MaxEchoedInput) + QChar(0x2026);
}

qint64 IntegerValue(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(EchoedInput(text)));
    return value;
}

// Read with the user's decimal separator; thousands separators are refused,
// so that "1,5" never passes as fifteen.
double FloatValue(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(EchoedInput(text)));
    return value;
}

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
        { &TForm1::edSegmentWidth, &TForm1::edSegmentWidthChange },
        { &TForm1::edGap, &TForm1::edGapChange },
        { &TForm1::edHorzLength, &TForm1::edHorzLengthChange },
        { &TForm1::edVertLength, &TForm1::edVertLengthChange },
        { &TForm1::edSlant, &TForm1::edSlantChange },
        { &TForm1::edSpacing, &TForm1::edSpacingChange },
        { &TForm1::edDigitCount, &TForm1::edDigitCountChange },
        { &TForm1::edDecimalAt, &TForm1::edDecimalAtChange },
        { &TForm1::edAntiAliasing, &TForm1::edAntiAliasingChange },
        { &TForm1::edDigitSelect, &TForm1::edDigitSelectChange },
        { &TForm1::edDigitAsInteger, &TForm1::edDigitAsIntegerChange },
        { &TForm1::edBlinkDigit, &TForm1::edBlinkDigitChange },
    };
    const std::pair<QComboBox * TForm1::*, THandler> lists[] = {
        { &TForm1::cbSegmentShape, &TForm1::cbSegmentShapeChange },
        { &TForm1::cbDecimalShape, &TForm1::cbDecimalShapeChange },
        { &TForm1::cbColonShape, &TForm1::cbColonShapeChange },
        { &TForm1::cbPolarityDisplay, &TForm1::cbPolarityDisplayChange },
    };
    const std::pair<QPushButton * TForm1::*, THandler> buttons[] = {
        { &TForm1::btSegmentBrightColor, &TForm1::btSegmentBrightColorClick },
        { &TForm1::btSegmentDim, &TForm1::btSegmentDimClick },
        { &TForm1::btSegmentBack, &TForm1::btSegmentBackClick },
        { &TForm1::btApplyAsInteger, &TForm1::btApplyAsIntegerClick },
        { &TForm1::btApplyAsFloat, &TForm1::btApplyAsFloatClick },
        { &TForm1::Button1, &TForm1::Button1Click },
        { &TForm1::btApplyAsString, &TForm1::btApplyAsStringClick },
    };
    const std::pair<QCheckBox * TForm1::*, THandler> checkBoxes[] = {
        { &TForm1::ckAutoLayout, &TForm1::ckAutoLayoutClick },
        { &TForm1::ckShowDecimal, &TForm1::ckShowDecimalClick },
        { &TForm1::ckShowColon, &TForm1::ckShowColonClick },
        { &TForm1::ckLeadingZeroBlank, &TForm1::ckLeadingZeroBlankClick },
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
    ShowValue(edSpacing, LED->Spacing());
    SelectListItem(cbSegmentShape, SegmentShapeItems, LED->SegShape());
    ShowValue(edSegmentWidth, LED->SegWidth());
    ShowValue(edGap, LED->Gap());
    ShowValue(edHorzLength, LED->HorzSegLength());
    ShowValue(edVertLength, LED->VertSegLength());
    ShowValue(edDigitWidth, LED->DigitWidth());
    ShowValue(edDigitHeight, LED->DigitHeight());
    ShowValue(edSlant, LED->Slant());
    shBrightColor->SetBrushColor(LED->BrightColor());
    shDimColor->SetBrushColor(LED->DimColor());
    shBackColor->SetBrushColor(LED->BackColor());
    SelectListItem(cbDecimalShape, DotShapeItems, LED->DecimalShape());
    SelectListItem(cbColonShape, DotShapeItems, LED->ColonShape());
    ShowValue(edAntiAliasing, LED->AALevel());
    ckAutoLayout->setChecked(LED->AutoLayout());
    ckShowDecimal->setChecked(LED->ShowDecimal());
    ckShowColon->setChecked(LED->ShowColon());
    ckLeadingZeroBlank->setChecked(LED->LeadingZeroBlank());
    ShowValue(edDigitCount, LED->DigitCount());
    ShowValue(edDecimalAt, LED->DecimalAt());
    SelectListItem(cbPolarityDisplay, PolarityDisplayItems, LED->PolarityDisplay());
    ckBlinkSingle->setChecked(LED->BlinkSingle());
    const int lastDigit = LED->DigitCount() - 1;
    SetSpinRange(edDigitSelect, 0, lastDigit);
    edBlinkDigit->setRange(0, lastDigit);
    ShowValue(edBlinkDigit, qBound(0, int(LED->BlinkDigit()), lastDigit));
    edHorzLength->setEnabled(!LED->AutoLayout());
    edVertLength->setEnabled(!LED->AutoLayout());
}

void TForm1::ChooseColor(TColor (TQuorvel::*getter)() const, void (TQuorvel::*setter)(TColor), TColorSwatch *swatch)
{
    const std::optional<TColor> chosen = ColorChooser((LED->*getter)());
    if (!chosen)
        return;
    (LED->*setter)(*chosen);
    swatch->SetBrushColor(*chosen);
    UpdatePages();
}

std::optional<TColor> TForm1::RunColorDialog(TColor current)
{
    ColorDialog->setCurrentColor(ColorToQColor(current));
    if (ColorDialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return QColorToColor(ColorDialog->selectedColor());
}

// ---- Page "LED properties" -------------------------------------------------------

void TForm1::cbSegmentShapeChange()
{
    if (const auto shape = ListValue(cbSegmentShape, SegmentShapeItems))
        LED->SetSegShape(*shape);
    UpdatePages();
}

void TForm1::edSegmentWidthChange() { WriteProperty(&TQuorvel::SetSegWidth, ByteValue(edSegmentWidth)); }

void TForm1::edGapChange() { WriteProperty(&TQuorvel::SetGap, ByteValue(edGap)); }

void TForm1::edHorzLengthChange() { WriteProperty(&TQuorvel::SetHorzSegLength, SpinValue(edHorzLength)); }

void TForm1::edVertLengthChange() { WriteProperty(&TQuorvel::SetVertSegLength, SpinValue(edVertLength)); }

void TForm1::edSlantChange() { WriteProperty(&TQuorvel::SetSlant, SpinValue(edSlant)); }

void TForm1::edSpacingChange() { WriteProperty(&TQuorvel::SetSpacing, ByteValue(edSpacing)); }

void TForm1::btSegmentBrightColorClick()
{
    ChooseColor(&TQuorvel::BrightColor, &TQuorvel::SetBrightColor, shBrightColor);
}

void TForm1::btSegmentDimClick() { ChooseColor(&TQuorvel::DimColor, &TQuorvel::SetDimColor, shDimColor); }

void TForm1::btSegmentBackClick() { ChooseColor(&TQuorvel::BackColor, &TQuorvel::SetBackColor, shBackColor); }

void TForm1::ckAutoLayoutClick() { WriteProperty(&TQuorvel::SetAutoLayout, ckAutoLayout->isChecked()); }

void TForm1::ckShowDecimalClick() { WriteProperty(&TQuorvel::SetShowDecimal, ckShowDecimal->isChecked()); }

void TForm1::ckShowColonClick() { WriteProperty(&TQuorvel::SetShowColon, ckShowColon->isChecked()); }

void TForm1::ckLeadingZeroBlankClick()
{
    WriteProperty(&TQuorvel::SetLeadingZeroBlank, ckLeadingZeroBlank->isChecked());
}

void TForm1::cbDecimalShapeChange()
{
    if (const auto shape = ListValue(cbDecimalShape, DotShapeItems))
        LED->SetDecimalShape(*shape);
    UpdatePages();
}

void TForm1::cbColonShapeChange()
{
    if (const auto shape = ListValue(cbColonShape, DotShapeItems))
        LED->SetColonShape(*shape);
    UpdatePages();
}

void TForm1::cbPolarityDisplayChange()
{
    if (const auto polarity = ListValue(cbPolarityDisplay, PolarityDisplayItems))
        LED->SetPolarityDisplay(*polarity);
    UpdatePages();
}

void TForm1::edDigitCountChange()
{
    WriteProperty(&TQuorvel::SetDigitCount, ByteValue(edDigitCount));
    SetSpinRange(edDigitSelect, edDigitSelect->minimum(), SpinValue(edDigitCount) - 1);
}

void TForm1::edDecimalAtChange() { WriteProperty(&TQuorvel::SetDecimalAt, SignedByteValue(edDecimalAt)); }

void TForm1::edAntiAliasingChange() { WriteProperty(&TQuorvel::SetAALevel, ByteValue(edAntiAliasing)); }

void TForm1::btApplyAsIntegerClick()
{
    const QString text = edAsInteger->text();
    if (!IsIntegerString(text)) {
        ShowMessage(EchoedInput(text) + QStringLiteral(" is not an integer value."));
        return;
    }
    LED->SetAsInteger(IntegerValue(text));
}

void TForm1::btApplyAsFloatClick() { LED->SetAsFloat(FloatValue(edAsFloat->text())); }

void TForm1::Button1Click() { LED->SetAsFixed(FloatValue(edAsFixed->text())); }

void TForm1::btApplyAsStringClick() { LED->SetAsString(edAsString->text()); }

void TForm1::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, this);
    box.exec();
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
