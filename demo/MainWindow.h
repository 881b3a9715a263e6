// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <Quorvel/Quorvel.h>

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QColorDialog;
class QFrame;
class QLabel;
class QTabWidget;

// The demonstration window: the display at the top, a strip of contact links,
// and five pages that each take the display: the demo modes, the control, LED
// and digit properties, and the indicator editor. Every control carries its
// member's name as its object name.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The display the window drives.
    Quorvel::TQuorvel *Display() const { return LED; }

    // Where the colour buttons get their colour: called with the property's
    // current colour, it returns the chosen colour, or nothing when the user
    // cancels. The colour dialog unless replaced.
    using TColorChooser = std::function<std::optional<Quorvel::TColor>(Quorvel::TColor current)>;
    void SetColorChooser(TColorChooser chooser) { ColorChooser = std::move(chooser); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateDisplay();
    void CreatePanel();
    void CreatePages();
    void AlignBottomControls();

    // The mouse left both links: they turn back to their resting colour.
    void LinksMouseLeave();
    void lblEmailMouseMove();
    void lblWebsiteMouseMove();
    void lblEmailClick();
    void lblWebsiteClick();

    std::optional<Quorvel::TColor> RunColorDialog(Quorvel::TColor current);

    Quorvel::TQuorvel *LED = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblEmail = nullptr;
    QLabel *lblWebsite = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QColorDialog *ColorDialog = nullptr;
    TColorChooser ColorChooser = [this](Quorvel::TColor current) { return RunColorDialog(current); };
};

#endif // MAINWINDOW_H
