// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DIGITPAGE_H
#define DIGITPAGE_H

#include "PropertyPage.h"

#include <array>

class QCheckBox;
class QLineEdit;
class TTextSpinBox;

// The page "Digit Properties": the flags and the value of the digit whose
// index its select box shows, and the blinking of the display. A digit's
// flags change without property signals: the page reloads them when another
// digit is selected, after its own writes, when the dots change, and on the
// signals it is told to reload on.
class TDigitPage : public TPropertyPage
{
    Q_OBJECT

public:
    explicit TDigitPage(Quorvel::TQuorvel *display, QWidget *parent = nullptr);

    // Reloads the page whenever sender emits signal: for digits that others
    // rewrite without a property signal.
    template <typename Signal>
    void ReloadOn(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal)
    {
        connect(sender, signal, this, &TDigitPage::FollowDigitCount);
    }

protected:
    void ShowState() override;

private:
    void CreateControls();
    void BindControls();
    void ShowOnPropertyChanges();
    // A blink digit that a lowered digit count left behind follows the
    // blink-digit box, which shows it brought into the digit range.
    void FollowDigitCount();

    std::array<QCheckBox *, Quorvel::FlagCount> FlagBoxes() const;
    Quorvel::TQuorvelDigit *SelectedDigit() const;
    void SetSelectedDigitFlag(void (Quorvel::TQuorvelDigit::*setter)(bool), const QCheckBox *box);
    void ShowSelectedDigit();

    TTextSpinBox *edDigitSelect = nullptr;
    QCheckBox *ckSegmentA = nullptr;
    QCheckBox *ckSegmentB = nullptr;
    QCheckBox *ckSegmentC = nullptr;
    QCheckBox *ckSegmentD = nullptr;
    QCheckBox *ckSegmentE = nullptr;
    QCheckBox *ckSegmentF = nullptr;
    QCheckBox *ckSegmentG = nullptr;
    QCheckBox *ckSegmentDP = nullptr;
    QCheckBox *ckSegmentCOLN = nullptr;
    TTextSpinBox *edDigitAsInteger = nullptr;
    QLineEdit *edDigitAsChar = nullptr;
    QCheckBox *ckBlinkSingle = nullptr;
    TTextSpinBox *edBlinkDigit = nullptr;
};

#endif // DIGITPAGE_H
