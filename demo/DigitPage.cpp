// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The page "Digit Properties" of the demonstration window.

#include "DigitPage.h"

#include "DemoWidgets.h"
#include "PageRows.h"
#include "TextSpinBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

#include <climits>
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

TDigitPage::TDigitPage(TQuorvel *display, QWidget *parent)
    : TPropertyPage(display, parent)
{
    CreateControls();
    BindControls();
    ShowOnPropertyChanges();
    ShowDisplayState();
}

void TDigitPage::CreateControls()
{
    // clang-format off
    const TSpinBoxRow<TDigitPage> spinBoxes[] = {
        { &TDigitPage::edDigitSelect, "edDigitSelect", { 72, 4, 45, 22 }, { "Label36", "Digit Select", 8, 8 }, INT_MIN, INT_MAX },
        { &TDigitPage::edDigitAsInteger, "edDigitAsInteger", { 192, 4, 37, 22 }, { "Label38", "AsInteger", 140, 8 }, 0, 9 },
        { &TDigitPage::edBlinkDigit, "edBlinkDigit", { 192, 84, 37, 22 }, { "Label43", "Blink Digit", 140, 88 }, 0, 9 },
    };
    const TCheckBoxRow<TDigitPage> checkBoxes[] = {
        { &TDigitPage::ckSegmentA, "ckSegmentA", "Segment A", { 8, 28, 113, CheckHeight } },
        { &TDigitPage::ckSegmentB, "ckSegmentB", "Segment B", { 8, 48, 97, CheckHeight } },
        { &TDigitPage::ckSegmentC, "ckSegmentC", "Segment C", { 8, 68, 97, CheckHeight } },
        { &TDigitPage::ckSegmentD, "ckSegmentD", "Segment D", { 8, 88, 97, CheckHeight } },
        { &TDigitPage::ckSegmentE, "ckSegmentE", "Segment E", { 8, 108, 97, CheckHeight } },
        { &TDigitPage::ckSegmentF, "ckSegmentF", "Segment F", { 8, 128, 97, CheckHeight } },
        { &TDigitPage::ckSegmentG, "ckSegmentG", "Segment G", { 8, 148, 113, CheckHeight } },
        { &TDigitPage::ckSegmentDP, "ckSegmentDP", "Segment DP", { 8, 168, 97, CheckHeight } },
        { &TDigitPage::ckSegmentCOLN, "ckSegmentCOLN", "Segment COLN", { 8, 188, 97, CheckHeight } },
        { &TDigitPage::ckBlinkSingle, "ckBlinkSingle", "Blink Single", { 140, 60, 97, CheckHeight } },
    };
    // clang-format on

    // Created kind by kind: that is the tab order.
    CreateSpinBoxes(this, spinBoxes);
    edDigitAsChar
        = CreateLabelledChild<QLineEdit>(this, "edDigitAsChar", { 192, 28, 33, 21 }, { "Label39", "AsChar", 140, 32 });
    edDigitAsChar->setMaxLength(1);
    CreateCheckBoxes(this, checkBoxes);
}

void TDigitPage::BindControls()
{
    const std::pair<QCheckBox *, void (TQuorvelDigit::*)(bool)> flags[] = {
        { ckSegmentA, &TQuorvelDigit::SetA },
        { ckSegmentB, &TQuorvelDigit::SetB },
        { ckSegmentC, &TQuorvelDigit::SetC },
        { ckSegmentD, &TQuorvelDigit::SetD },
        { ckSegmentE, &TQuorvelDigit::SetE },
        { ckSegmentF, &TQuorvelDigit::SetF },
        { ckSegmentG, &TQuorvelDigit::SetG },
        { ckSegmentDP, &TQuorvelDigit::SetDecimal },
        { ckSegmentCOLN, &TQuorvelDigit::SetColon },
    };
    for (const auto &[box, setter] : flags)
        BindButton(box, [this, box = box, setter = setter] { SetSelectedDigitFlag(setter, box); });
    BindSpinBox(edDigitSelect, [] {});
    BindSpinBox(edDigitAsInteger, [this] {
        if (TQuorvelDigit *digit = SelectedDigit())
            digit->SetAsInteger(ByteValue(edDigitAsInteger));
    });
    connect(edDigitAsChar, &QLineEdit::textChanged, this, [this] {
        RunPageHandler([this] {
            if (TQuorvelDigit *digit = SelectedDigit())
                digit->SetAsChar(DigitCharacter(edDigitAsChar->text()));
        });
    });
    BindButton(ckBlinkSingle, [this] { m_display->SetBlinkSingle(ckBlinkSingle->isChecked()); });
    BindSpinBox(edBlinkDigit, [this] { m_display->SetBlinkDigit(ByteValue(edBlinkDigit)); });
}

// The dots switch the digits' dot flags.
void TDigitPage::ShowOnPropertyChanges()
{
    connect(m_display, &TQuorvel::DigitCountChanged, this, &TDigitPage::FollowDigitCount);
    const auto showOn = [this](auto signal) { connect(m_display, signal, this, &TDigitPage::ShowDisplayState); };
    showOn(&TQuorvel::BlinkSingleChanged);
    showOn(&TQuorvel::BlinkDigitChanged);
    showOn(&TQuorvel::ShowDecimalChanged);
    showOn(&TQuorvel::ShowColonChanged);
    showOn(&TQuorvel::DecimalAtChanged);
}

void TDigitPage::FollowDigitCount()
{
    ShowDisplayState();
    if (m_display->BlinkDigit() > m_display->DigitCount() - 1)
        RunPageHandler([this] { m_display->SetBlinkDigit(ByteValue(edBlinkDigit)); });
}

void TDigitPage::ShowState()
{
    ckBlinkSingle->setChecked(m_display->BlinkSingle());
    const int lastDigit = m_display->DigitCount() - 1;
    edDigitSelect->SetRangeKeepingText(0, lastDigit);
    edBlinkDigit->setRange(0, lastDigit);
    ShowValue(edBlinkDigit, qBound(0, int(m_display->BlinkDigit()), lastDigit));
    ShowSelectedDigit();
}

// One check box for each flag of a digit, in the order of the flag indices.
std::array<QCheckBox *, FlagCount> TDigitPage::FlagBoxes() const
{
    return { ckSegmentA, ckSegmentB, ckSegmentC, ckSegmentD, ckSegmentE, ckSegmentF, ckSegmentG, ckSegmentDP,
        ckSegmentCOLN };
}

// The digit whose index the select box shows, or null when there is none.
TQuorvelDigit *TDigitPage::SelectedDigit() const
{
    const int index = SpinValue(edDigitSelect);
    if (index < 0 || index >= m_display->Digits()->Count())
        return nullptr;
    return m_display->Digits()->Items(index);
}

void TDigitPage::SetSelectedDigitFlag(void (TQuorvelDigit::*setter)(bool), const QCheckBox *box)
{
    if (TQuorvelDigit *digit = SelectedDigit())
        (digit->*setter)(box->isChecked());
}

void TDigitPage::ShowSelectedDigit()
{
    const TQuorvelDigit *digit = SelectedDigit();
    if (!digit)
        return;
    const auto boxes = FlagBoxes();
    for (int flag = 0; flag < FlagCount; ++flag)
        boxes[flag]->setChecked(digit->SegmentOn(flag));
}
