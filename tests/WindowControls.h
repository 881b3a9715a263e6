// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef WINDOWCONTROLS_H
#define WINDOWCONTROLS_H

#include "DemoPage.h"
#include "DemoWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

// The demo window's controls as a user finds them: by the names they carry.
// Each member is the child of that name and class; a test fails when the
// window has none.
class TWindowControls
{
public:
    explicit TWindowControls(const QWidget &window)
        : m_window(window)
    {
    }

private:
    template <typename T> T *Find(const char *name) const
    {
        auto *control = m_window.findChild<T *>(QLatin1String(name));
        if (!control)
            ADD_FAILURE() << "the window has no " << T::staticMetaObject.className() << " named " << name;
        return control;
    }

    // Declared before the controls, which are found through it.
    const QWidget &m_window;

public:
    // The member's name is the control's object name.
#define QUORVEL_CONTROL(Type, name) Type *name = Find<Type>(#name)
    QUORVEL_CONTROL(QFrame, Panel1);
    QUORVEL_CONTROL(QLabel, lblEmail);
    QUORVEL_CONTROL(QLabel, lblWebsite);
    QUORVEL_CONTROL(QTabWidget, PageControl1);
    QUORVEL_CONTROL(TDemoPage, TabSheet5);
    QUORVEL_CONTROL(QTimer, Timer);
    QUORVEL_CONTROL(TRadioGroup, rgDemo);
    QUORVEL_CONTROL(QComboBox, cbDigitKind);
    QUORVEL_CONTROL(QComboBox, cbRadix);
    QUORVEL_CONTROL(QCheckBox, ckScrollText);
    QUORVEL_CONTROL(QLabel, lblOverflow);
    QUORVEL_CONTROL(QSpinBox, edBevelOuterWidth);
    QUORVEL_CONTROL(QComboBox, cbBevelOuterStyle);
    QUORVEL_CONTROL(QSpinBox, edBevelInnerWidth);
    QUORVEL_CONTROL(QComboBox, cbBevelInnerStyle);
    QUORVEL_CONTROL(QComboBox, cbTheme);
    QUORVEL_CONTROL(TColorSwatch, shBevelLightColor);
    QUORVEL_CONTROL(QPushButton, btBevelLightColor);
    QUORVEL_CONTROL(TColorSwatch, shBevelShadowColor);
    QUORVEL_CONTROL(QPushButton, btBevelShadowColor);
    QUORVEL_CONTROL(TColorSwatch, shBevelColor);
    QUORVEL_CONTROL(QPushButton, btBevelColor);
    QUORVEL_CONTROL(QSpinBox, edBorderWidth);
    QUORVEL_CONTROL(TColorSwatch, shBorderColor);
    QUORVEL_CONTROL(QPushButton, btBorderColor);
    QUORVEL_CONTROL(QSpinBox, edTopMargin);
    QUORVEL_CONTROL(QSpinBox, edLeftMargin);
    QUORVEL_CONTROL(QSpinBox, edBottomMargin);
    QUORVEL_CONTROL(QSpinBox, edRightMargin);
    QUORVEL_CONTROL(QSpinBox, edTop);
    QUORVEL_CONTROL(QSpinBox, edLeft);
    QUORVEL_CONTROL(QSpinBox, edHeight);
    QUORVEL_CONTROL(QSpinBox, edWidth);
    QUORVEL_CONTROL(QComboBox, cbSegmentShape);
    QUORVEL_CONTROL(QSpinBox, edSegmentWidth);
    QUORVEL_CONTROL(QSpinBox, edGap);
    QUORVEL_CONTROL(QSpinBox, edHorzLength);
    QUORVEL_CONTROL(QSpinBox, edVertLength);
    QUORVEL_CONTROL(QSpinBox, edDigitWidth);
    QUORVEL_CONTROL(QSpinBox, edSlant);
    QUORVEL_CONTROL(QSpinBox, edSpacing);
    QUORVEL_CONTROL(TColorSwatch, shBrightColor);
    QUORVEL_CONTROL(QPushButton, btSegmentBrightColor);
    QUORVEL_CONTROL(TColorSwatch, shDimColor);
    QUORVEL_CONTROL(QPushButton, btSegmentDim);
    QUORVEL_CONTROL(TColorSwatch, shBackColor);
    QUORVEL_CONTROL(QPushButton, btSegmentBack);
    QUORVEL_CONTROL(QCheckBox, ckAutoLayout);
    QUORVEL_CONTROL(QCheckBox, ckShowDecimal);
    QUORVEL_CONTROL(QCheckBox, ckShowColon);
    QUORVEL_CONTROL(QCheckBox, ckLeadingZeroBlank);
    QUORVEL_CONTROL(QComboBox, cbDecimalShape);
    QUORVEL_CONTROL(QComboBox, cbColonShape);
    QUORVEL_CONTROL(QComboBox, cbPolarityDisplay);
    QUORVEL_CONTROL(QSpinBox, edDigitCount);
    QUORVEL_CONTROL(QSpinBox, edDecimalAt);
    QUORVEL_CONTROL(QSpinBox, edAntiAliasing);
    QUORVEL_CONTROL(QSpinBox, edGlowRadius);
    QUORVEL_CONTROL(QSpinBox, edGlowStrength);
    QUORVEL_CONTROL(QLineEdit, edAsInteger);
    QUORVEL_CONTROL(QPushButton, btApplyAsInteger);
    QUORVEL_CONTROL(QLineEdit, edAsFloat);
    QUORVEL_CONTROL(QPushButton, btApplyAsFloat);
    QUORVEL_CONTROL(QLineEdit, edAsFixed);
    QUORVEL_CONTROL(QPushButton, Button1);
    QUORVEL_CONTROL(QLineEdit, edAsString);
    QUORVEL_CONTROL(QPushButton, btApplyAsString);
    QUORVEL_CONTROL(QSpinBox, edDigitSelect);
    QUORVEL_CONTROL(QCheckBox, ckSegmentA);
    QUORVEL_CONTROL(QCheckBox, ckSegmentB);
    QUORVEL_CONTROL(QCheckBox, ckSegmentC);
    QUORVEL_CONTROL(QCheckBox, ckSegmentD);
    QUORVEL_CONTROL(QCheckBox, ckSegmentE);
    QUORVEL_CONTROL(QCheckBox, ckSegmentF);
    QUORVEL_CONTROL(QCheckBox, ckSegmentG);
    QUORVEL_CONTROL(QCheckBox, ckSegmentDP);
    QUORVEL_CONTROL(QCheckBox, ckSegmentCOLN);
    QUORVEL_CONTROL(QSpinBox, edDigitAsInteger);
    QUORVEL_CONTROL(QLineEdit, edDigitAsChar);
    QUORVEL_CONTROL(QCheckBox, ckBlinkSingle);
    QUORVEL_CONTROL(QSpinBox, edBlinkDigit);
    QUORVEL_CONTROL(QPushButton, btAddIndicator);
    QUORVEL_CONTROL(QPushButton, btChangeIndicator);
    QUORVEL_CONTROL(QPushButton, btIndicatorDelete);
    QUORVEL_CONTROL(QSpinBox, edIndicatorIndex);
    QUORVEL_CONTROL(QLineEdit, edIndicatorCaption);
    QUORVEL_CONTROL(QComboBox, cbIndicatorPlacement);
    QUORVEL_CONTROL(QSpinBox, edIndicatorPosition);
    QUORVEL_CONTROL(QCheckBox, ckIndicatorValue);
    QUORVEL_CONTROL(QComboBox, cbFontNames);
    QUORVEL_CONTROL(QComboBox, cbCharsets);
    QUORVEL_CONTROL(QSpinBox, edFontSize);
    QUORVEL_CONTROL(QComboBox, cbFontPitch);
    QUORVEL_CONTROL(QCheckBox, ckFontBold);
    QUORVEL_CONTROL(QCheckBox, ckFontItalic);
    QUORVEL_CONTROL(QCheckBox, ckFontUnderline);
    QUORVEL_CONTROL(QCheckBox, ckFontStrikeout);
    QUORVEL_CONTROL(QSpinBox, edTopIndicatorCount);
    QUORVEL_CONTROL(QSpinBox, edLeftIndicatorCount);
    QUORVEL_CONTROL(QSpinBox, edBottomIndicatorCount);
    QUORVEL_CONTROL(QSpinBox, edRightIndicatorCount);
#undef QUORVEL_CONTROL
};

#endif // WINDOWCONTROLS_H
