// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef INDICATOREDITOR_H
#define INDICATOREDITOR_H

#include <Quorvel/Quorvel.h>

#include <QWidget>

#include <array>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TTextSpinBox;

// The page "Indicators": the editor of the display's indicators, working on
// the indicator whose index its index box shows, and the slot counts of the
// display's four strips. It reloads the indicator whenever one of the
// display's properties changes, so that it shows what the display holds.
class TIndicatorEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TIndicatorEditor(Quorvel::TQuorvel *display, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using THandler = void (TIndicatorEditor::*)();

    void CreateControls();
    void FillFontLists();
    void BindControls();
    void BindSpinBox(TTextSpinBox *box, THandler handler);
    void ReloadOnPropertyChanges();
    // Runs a handler unless the page is setting its controls itself.
    void RunPageHandler(THandler handler);

    Quorvel::TLEDIndicator *CurrentIndicator() const;
    std::array<std::pair<QCheckBox *, Quorvel::TFontStyle>, 4> StyleBoxes() const;
    void SetIndex(int index);
    void ShowStripCounts();

    void AddIndicator();
    void LoadIndicator();
    void ChangeIndicator();
    void DeleteIndicator();
    void WriteTopCount();
    void WriteLeftCount();
    void WriteBottomCount();
    void WriteRightCount();

    Quorvel::TQuorvel *m_display;
    // True while the page sets its controls itself; their handlers then do
    // not run.
    bool m_settingControls = false;

    QPushButton *btAddIndicator = nullptr;
    QPushButton *btChangeIndicator = nullptr;
    QPushButton *btIndicatorDelete = nullptr;
    TTextSpinBox *edIndicatorIndex = nullptr;
    QLineEdit *edIndicatorCaption = nullptr;
    QComboBox *cbIndicatorPlacement = nullptr;
    TTextSpinBox *edIndicatorPosition = nullptr;
    QCheckBox *ckIndicatorValue = nullptr;
    QComboBox *cbFontNames = nullptr;
    QComboBox *cbCharsets = nullptr;
    TTextSpinBox *edFontSize = nullptr;
    QComboBox *cbFontPitch = nullptr;
    QCheckBox *ckFontBold = nullptr;
    QCheckBox *ckFontItalic = nullptr;
    QCheckBox *ckFontUnderline = nullptr;
    QCheckBox *ckFontStrikeout = nullptr;
    TTextSpinBox *edTopIndicatorCount = nullptr;
    TTextSpinBox *edLeftIndicatorCount = nullptr;
    TTextSpinBox *edBottomIndicatorCount = nullptr;
    TTextSpinBox *edRightIndicatorCount = nullptr;
};

#endif // INDICATOREDITOR_H
