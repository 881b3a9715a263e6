// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CONTROLPAGE_H
#define CONTROLPAGE_H

#include "PropertyPage.h"

class QComboBox;
class QPushButton;
class TColorSwatch;
class TTextSpinBox;

// The page "Control Properties": the display's bevels, border, margins, and
// its place and size in the window. It shows what the display holds whenever
// one of these changes.
class TControlPage : public TPropertyPage
{
    Q_OBJECT

public:
    explicit TControlPage(Quorvel::TQuorvel *display, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void ShowState() override;

private:
    void CreateControls();
    void BindControls();
    void ShowOnPropertyChanges();

    void WriteSpinValue(void (Quorvel::TQuorvel::*setter)(int), const QSpinBox *box);
    void WriteTop();
    void WriteLeft();
    void WriteHeight();
    void WriteWidth();

    TTextSpinBox *edBevelOuterWidth = nullptr;
    QComboBox *cbBevelOuterStyle = nullptr;
    TTextSpinBox *edBevelInnerWidth = nullptr;
    QComboBox *cbBevelInnerStyle = nullptr;
    TColorSwatch *shBevelLightColor = nullptr;
    QPushButton *btBevelLightColor = nullptr;
    TColorSwatch *shBevelShadowColor = nullptr;
    QPushButton *btBevelShadowColor = nullptr;
    TColorSwatch *shBevelColor = nullptr;
    QPushButton *btBevelColor = nullptr;
    TTextSpinBox *edBorderWidth = nullptr;
    TColorSwatch *shBorderColor = nullptr;
    QPushButton *btBorderColor = nullptr;
    TTextSpinBox *edTopMargin = nullptr;
    TTextSpinBox *edLeftMargin = nullptr;
    TTextSpinBox *edBottomMargin = nullptr;
    TTextSpinBox *edRightMargin = nullptr;
    TTextSpinBox *edTop = nullptr;
    TTextSpinBox *edLeft = nullptr;
    TTextSpinBox *edHeight = nullptr;
    TTextSpinBox *edWidth = nullptr;
    QComboBox *cbTheme = nullptr;
};

#endif // CONTROLPAGE_H
