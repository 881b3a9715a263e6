// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The page "LED properties" of the demonstration window.

#include "LEDPage.h"

#include "DemoLists.h"
#include "DemoWidgets.h"
#include "PageRows.h"
#include "StringFunctions.h"
#include "TextSpinBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <climits>
#include <stdexcept>
#include <utility>

using namespace Quorvel;

namespace {

// A text that is no number of the kind asked for.
class EConvertError : public std::invalid_argument
{
public:
    explicit EConvertError(const QString &message)
        : std::invalid_argument(message.toLocal8Bit().toStdString())
    {
    }
};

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

} // namespace

TLEDPage::TLEDPage(TQuorvel *display, QWidget *parent)
    : TPropertyPage(display, parent)
{
    CreateControls();
    BindControls();
    BindValueRows();
    ShowOnPropertyChanges();
    ShowDisplayState();
}

void TLEDPage::CreateControls()
{
    // clang-format off
    const TSpinBoxRow<TLEDPage> spinBoxes[] = {
        { &TLEDPage::edSegmentWidth, "edSegmentWidth", Spin(104, 28), { "Label8", "Seg Width", 12, 36 } },
        { &TLEDPage::edGap, "edGap", Spin(104, 52), { "Label7", "Gap", 12, 60 } },
        { &TLEDPage::edHorzLength, "edHorzLength", Spin(104, 76), { "Label9", "Horz Length", 12, 84 } },
        { &TLEDPage::edVertLength, "edVertLength", Spin(104, 100), { "Label10", "Vert Length", 12, 108 } },
        { &TLEDPage::edDigitWidth, "edDigitWidth", Spin(104, 124), { "Label11", "Digit Width", 12, 132 } },
        { &TLEDPage::edDigitHeight, "edDigitHeight", Spin(104, 148), { "Label17", "Digit Height", 12, 156 } },
        { &TLEDPage::edSlant, "edSlant", Spin(104, 172), { "Slant", "Slant", 12, 178 } },
        { &TLEDPage::edSpacing, "edSpacing", Spin(104, 196), { "Label6", "Spacing", 12, 200 } },
        { &TLEDPage::edDigitCount, "edDigitCount", Spin(496, 4), { "Label12", "Digit Count", 408, 12 } },
        { &TLEDPage::edDecimalAt, "edDecimalAt", Spin(496, 28), { "Label16", "Decimal At", 408, 36 } },
        { &TLEDPage::edAntiAliasing, "edAntiAliasing", Spin(496, 52), { "Label35", "Anti Aliasing", 408, 56 } },
        { &TLEDPage::edGlowRadius, "edGlowRadius", Spin(496, 172), { "LabelGlowRadius", "Glow Radius", 408, 176 } },
        { &TLEDPage::edGlowStrength, "edGlowStrength", Spin(496, 196), { "LabelGlowStrength", "Glow Strength", 408, 200 } },
    };
    const TListRow<TLEDPage> lists[] = {
        { &TLEDPage::cbSegmentShape, "cbSegmentShape", List(104, 4), { "Label27", "Shape", 12, 8 }, ListCaptions(SegmentShapeItems) },
        { &TLEDPage::cbDecimalShape, "cbDecimalShape", List(304, 164), { "Label33", "Decimal Shape", 212, 168 }, ListCaptions(DotShapeItems) },
        { &TLEDPage::cbColonShape, "cbColonShape", List(304, 188), { "Label34", "Colon Shape", 212, 192 }, ListCaptions(DotShapeItems) },
        { &TLEDPage::cbPolarityDisplay, "cbPolarityDisplay", List(304, 212), { "Label28", "Polarity Display", 212, 216 }, ListCaptions(PolarityDisplayItems) },
    };
    const TSwatchRow<TLEDPage> swatches[] = {
        { &TLEDPage::shBrightColor, "shBrightColor", Swatch(304, 4), { "Label13", "Bright Color", 212, 12 } },
        { &TLEDPage::shDimColor, "shDimColor", Swatch(304, 28), { "Label14", "Dim Color", 212, 36 } },
        { &TLEDPage::shBackColor, "shBackColor", Swatch(304, 52), { "Label15", "Back Color", 212, 60 } },
    };
    // clang-format on

    // Created kind by kind: that is the tab order.
    CreateSpinBoxes(this, spinBoxes);
    CreateLists(this, lists);
    CreateSwatches(this, swatches);
    CreateValueRows();

    // The digit size is computed by the display, never typed in.
    for (QSpinBox *box : { edDigitWidth, edDigitHeight }) {
        box->setEnabled(false);
        box->setReadOnly(true);
    }
}

// The text boxes, the buttons and the check boxes.
void TLEDPage::CreateValueRows()
{
    struct TEditRow
    {
        QLineEdit *TLEDPage::*Edit;
        const char *Name;
        QRect Place;
        TLabelRow Label;
    };
    // clang-format off
    const TEditRow edits[] = {
        { &TLEDPage::edAsInteger, "edAsInteger", Edit(496, 76), { "Label40", "AsInteger", 408, 80 } },
        { &TLEDPage::edAsFloat, "edAsFloat", Edit(496, 100), { "Label41", "AsFloat", 408, 104 } },
        { &TLEDPage::edAsFixed, "edAsFixed", Edit(496, 124), { "Label37", "AsFixed", 408, 128 } },
        { &TLEDPage::edAsString, "edAsString", Edit(496, 148), { "Label42", "AsString", 408, 152 } },
    };
    const TButtonRow<TLEDPage> buttons[] = {
        { &TLEDPage::btSegmentBrightColor, "btSegmentBrightColor", "...", Swatch(332, 4), "Bright Color" },
        { &TLEDPage::btSegmentDim, "btSegmentDim", "...", Swatch(332, 28), "Dim Color" },
        { &TLEDPage::btSegmentBack, "btSegmentBack", "...", Swatch(332, 52), "Back Color" },
        { &TLEDPage::btApplyAsInteger, "btApplyAsInteger", "Apply", Apply(624, 76), "Apply AsInteger" },
        { &TLEDPage::btApplyAsFloat, "btApplyAsFloat", "Apply", Apply(624, 100), "Apply AsFloat" },
        { &TLEDPage::Button1, "Button1", "Apply", Apply(624, 124), "Apply AsFixed" },
        { &TLEDPage::btApplyAsString, "btApplyAsString", "Apply", Apply(624, 148), "Apply AsString" },
    };
    const TCheckBoxRow<TLEDPage> checkBoxes[] = {
        { &TLEDPage::ckAutoLayout, "ckAutoLayout", "Auto Layout", { 212, 84, 85, CheckHeight } },
        { &TLEDPage::ckShowDecimal, "ckShowDecimal", "Show Decimal", { 212, 104, 93, CheckHeight } },
        { &TLEDPage::ckShowColon, "ckShowColon", "Show Colon", { 212, 124, 85, CheckHeight } },
        { &TLEDPage::ckLeadingZeroBlank, "ckLeadingZeroBlank", "Leading Zero Blank", { 212, 144, 117, CheckHeight } },
    };
    // clang-format on

    for (const TEditRow &row : edits)
        this->*row.Edit = CreateLabelledChild<QLineEdit>(this, row.Name, row.Place, row.Label);
    CreateButtons(this, buttons);
    CreateCheckBoxes(this, checkBoxes);
}

void TLEDPage::BindControls()
{
    // clang-format off
    const std::pair<TTextSpinBox *, THandler> spinBoxes[] = {
        { edSegmentWidth, [this] { m_display->SetSegWidth(ByteValue(edSegmentWidth)); } },
        { edGap, [this] { m_display->SetGap(ByteValue(edGap)); } },
        { edHorzLength, [this] { m_display->SetHorzSegLength(SpinValue(edHorzLength)); } },
        { edVertLength, [this] { m_display->SetVertSegLength(SpinValue(edVertLength)); } },
        { edSlant, [this] { m_display->SetSlant(SpinValue(edSlant)); } },
        { edSpacing, [this] { m_display->SetSpacing(ByteValue(edSpacing)); } },
        { edDigitCount, [this] { m_display->SetDigitCount(ByteValue(edDigitCount)); } },
        { edDecimalAt, [this] { m_display->SetDecimalAt(SignedByteValue(edDecimalAt)); } },
        { edAntiAliasing, [this] { m_display->SetAALevel(ByteValue(edAntiAliasing)); } },
        { edGlowRadius, [this] { m_display->SetGlowRadius(SpinValue(edGlowRadius)); } },
        { edGlowStrength, [this] { m_display->SetGlowStrength(SpinValue(edGlowStrength)); } },
    };
    const std::pair<QComboBox *, THandler> lists[] = {
        { cbSegmentShape, [this] { if (const auto shape = ListValue(cbSegmentShape, SegmentShapeItems)) m_display->SetSegShape(*shape); } },
        { cbDecimalShape, [this] { if (const auto shape = ListValue(cbDecimalShape, DotShapeItems)) m_display->SetDecimalShape(*shape); } },
        { cbColonShape, [this] { if (const auto shape = ListValue(cbColonShape, DotShapeItems)) m_display->SetColonShape(*shape); } },
        { cbPolarityDisplay, [this] { if (const auto polarity = ListValue(cbPolarityDisplay, PolarityDisplayItems)) m_display->SetPolarityDisplay(*polarity); } },
    };
    const std::pair<QAbstractButton *, THandler> buttons[] = {
        { btSegmentBrightColor, [this] { ChooseColor(&TQuorvel::BrightColor, &TQuorvel::SetBrightColor, shBrightColor); } },
        { btSegmentDim, [this] { ChooseColor(&TQuorvel::DimColor, &TQuorvel::SetDimColor, shDimColor); } },
        { btSegmentBack, [this] { ChooseColor(&TQuorvel::BackColor, &TQuorvel::SetBackColor, shBackColor); } },
        { ckAutoLayout, [this] { m_display->SetAutoLayout(ckAutoLayout->isChecked()); } },
        { ckShowDecimal, [this] { m_display->SetShowDecimal(ckShowDecimal->isChecked()); } },
        { ckShowColon, [this] { m_display->SetShowColon(ckShowColon->isChecked()); } },
        { ckLeadingZeroBlank, [this] { m_display->SetLeadingZeroBlank(ckLeadingZeroBlank->isChecked()); } },
    };
    // clang-format on
    for (const auto &[box, handler] : spinBoxes)
        BindSpinBox(box, handler);
    for (const auto &[list, handler] : lists)
        BindList(list, handler);
    for (const auto &[button, handler] : buttons)
        BindButton(button, handler);
}

void TLEDPage::BindValueRows()
{
    BindButton(btApplyAsInteger, [this] { ApplyInteger(); });
    BindButton(btApplyAsFloat, [this] { ApplyFloat(); });
    BindButton(Button1, [this] { ApplyFixed(); });
    BindButton(btApplyAsString, [this] { m_display->SetAsString(edAsString->text()); });
}

// Whoever changes one of the page's properties, the page shows it; the
// segment lengths and the digit size also follow the display's size.
void TLEDPage::ShowOnPropertyChanges()
{
    const auto showOn = [this](auto signal) { connect(m_display, signal, this, &TLEDPage::ShowDisplayState); };
    showOn(&TQuorvel::SegShapeChanged);
    showOn(&TQuorvel::SegWidthChanged);
    showOn(&TQuorvel::GapChanged);
    showOn(&TQuorvel::HorzSegLengthChanged);
    showOn(&TQuorvel::VertSegLengthChanged);
    showOn(&TQuorvel::DigitWidthChanged);
    showOn(&TQuorvel::DigitHeightChanged);
    showOn(&TQuorvel::SlantChanged);
    showOn(&TQuorvel::SpacingChanged);
    showOn(&TQuorvel::BrightColorChanged);
    showOn(&TQuorvel::DimColorChanged);
    showOn(&TQuorvel::BackColorChanged);
    showOn(&TQuorvel::DecimalShapeChanged);
    showOn(&TQuorvel::ColonShapeChanged);
    showOn(&TQuorvel::AALevelChanged);
    showOn(&TQuorvel::GlowRadiusChanged);
    showOn(&TQuorvel::GlowStrengthChanged);
    showOn(&TQuorvel::AutoLayoutChanged);
    showOn(&TQuorvel::ShowDecimalChanged);
    showOn(&TQuorvel::ShowColonChanged);
    showOn(&TQuorvel::LeadingZeroBlankChanged);
    showOn(&TQuorvel::DigitCountChanged);
    showOn(&TQuorvel::DecimalAtChanged);
    showOn(&TQuorvel::PolarityDisplayChanged);
}

void TLEDPage::ShowState()
{
    SelectListItem(cbSegmentShape, SegmentShapeItems, m_display->SegShape());
    ShowValue(edSegmentWidth, m_display->SegWidth());
    ShowValue(edGap, m_display->Gap());
    ShowValue(edHorzLength, m_display->HorzSegLength());
    ShowValue(edVertLength, m_display->VertSegLength());
    ShowValue(edDigitWidth, m_display->DigitWidth());
    ShowValue(edDigitHeight, m_display->DigitHeight());
    ShowValue(edSlant, m_display->Slant());
    ShowValue(edSpacing, m_display->Spacing());
    shBrightColor->SetBrushColor(m_display->BrightColor());
    shDimColor->SetBrushColor(m_display->DimColor());
    shBackColor->SetBrushColor(m_display->BackColor());
    SelectListItem(cbDecimalShape, DotShapeItems, m_display->DecimalShape());
    SelectListItem(cbColonShape, DotShapeItems, m_display->ColonShape());
    ShowValue(edAntiAliasing, m_display->AALevel());
    ShowValue(edGlowRadius, m_display->GlowRadius());
    ShowValue(edGlowStrength, m_display->GlowStrength());
    ckAutoLayout->setChecked(m_display->AutoLayout());
    ckShowDecimal->setChecked(m_display->ShowDecimal());
    ckShowColon->setChecked(m_display->ShowColon());
    ckLeadingZeroBlank->setChecked(m_display->LeadingZeroBlank());
    ShowValue(edDigitCount, m_display->DigitCount());
    ShowValue(edDecimalAt, m_display->DecimalAt());
    SelectListItem(cbPolarityDisplay, PolarityDisplayItems, m_display->PolarityDisplay());
    // The display computes the lengths itself while it lays out its digits.
    edHorzLength->setEnabled(!m_display->AutoLayout());
    edVertLength->setEnabled(!m_display->AutoLayout());
}

void TLEDPage::ApplyInteger()
{
    const QString text = edAsInteger->text();
    if (!IsIntegerString(text)) {
        ShowMessage(EchoedInput(text) + QStringLiteral(" is not an integer value."));
        return;
    }
    m_display->SetAsInteger(IntegerValue(text));
}

void TLEDPage::ApplyFloat() { m_display->SetAsFloat(FloatValue(edAsFloat->text())); }

void TLEDPage::ApplyFixed() { m_display->SetAsFixed(FloatValue(edAsFixed->text())); }

void TLEDPage::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, this);
    box.exec();
}
