// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef LEDPAGE_H
#define LEDPAGE_H

#include "PropertyPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TColorSwatch;
class TTextSpinBox;

// The page "LED properties": the segments, their colours, the digits and
// the dots of the display, and the "Apply" rows that write a value to it. It
// shows what the display holds whenever one of these properties changes.
class TLEDPage : public TPropertyPage
{
    Q_OBJECT

public:
    explicit TLEDPage(Quorvel::TQuorvel *display, QWidget *parent = nullptr);

protected:
    void ShowState() override;

private:
    void CreateControls();
    void CreateValueRows();
    void BindControls();
    void BindValueRows();
    void ShowOnPropertyChanges();

    void ApplyInteger();
    void ApplyFloat();
    void ApplyFixed();
    void ShowMessage(const QString &text);

    QComboBox *cbSegmentShape = nullptr;
    TTextSpinBox *edSegmentWidth = nullptr;
    TTextSpinBox *edGap = nullptr;
    TTextSpinBox *edHorzLength = nullptr;
    TTextSpinBox *edVertLength = nullptr;
    TTextSpinBox *edDigitWidth = nullptr;
    TTextSpinBox *edDigitHeight = nullptr;
    TTextSpinBox *edSlant = nullptr;
    TTextSpinBox *edSpacing = nullptr;
    TColorSwatch *shBrightColor = nullptr;
    QPushButton *btSegmentBrightColor = nullptr;
    TColorSwatch *shDimColor = nullptr;
    QPushButton *btSegmentDim = nullptr;
    TColorSwatch *shBackColor = nullptr;
    QPushButton *btSegmentBack = nullptr;
    QCheckBox *ckAutoLayout = nullptr;
    QCheckBox *ckShowDecimal = nullptr;
    QCheckBox *ckShowColon = nullptr;
    QCheckBox *ckLeadingZeroBlank = nullptr;
    QComboBox *cbDecimalShape = nullptr;
    QComboBox *cbColonShape = nullptr;
    QComboBox *cbPolarityDisplay = nullptr;
    TTextSpinBox *edDigitCount = nullptr;
    TTextSpinBox *edDecimalAt = nullptr;
    TTextSpinBox *edAntiAliasing = nullptr;
    TTextSpinBox *edGlowRadius = nullptr;
    TTextSpinBox *edGlowStrength = nullptr;
    QLineEdit *edAsInteger = nullptr;
    QPushButton *btApplyAsInteger = nullptr;
    QLineEdit *edAsFloat = nullptr;
    QPushButton *btApplyAsFloat = nullptr;
    QLineEdit *edAsFixed = nullptr;
    QPushButton *Button1 = nullptr;
    QLineEdit *edAsString = nullptr;
    QPushButton *btApplyAsString = nullptr;
};

#endif // LEDPAGE_H
