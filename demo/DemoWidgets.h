// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOWIDGETS_H
#define DEMOWIDGETS_H

#include <Quorvel/QuorvelTypes.h>

#include <QFrame>
#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QSpinBox;

// A captioned group of radio buttons laid out in one column that fills the
// group, with the index of the chosen item. Click is raised only when the
// user chooses another item, never by SetItemIndex.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    // The chosen item, -1 when none is.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);

    int Count() const { return int(m_buttons.size()); }
    QRadioButton *Button(int index) const { return m_buttons.at(index); }

Q_SIGNALS:
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ButtonChosen(int index);
    void ArrangeButtons();

    QButtonGroup *m_group;
    std::vector<QRadioButton *> m_buttons;
    int m_itemIndex = -1;
};

// A rectangle filled with one colour inside a thin black outline.
class TColorSwatch : public QFrame
{
    Q_OBJECT

public:
    explicit TColorSwatch(QWidget *parent = nullptr);

    Quorvel::TColor BrushColor() const { return m_brushColor; }
    void SetBrushColor(Quorvel::TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Quorvel::TColor m_brushColor = 0x00FFFFFF;
};

// The value a spin box's text stands for: the text read as a decimal integer,
// 0 when it is none (an empty box, a lone minus sign, a number beyond 32 bits).
int SpinValue(const QSpinBox *box);

#endif // DEMOWIDGETS_H
