// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoWidgets.h"

#include <QButtonGroup>
#include <QColor>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

using namespace Quorvel;

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, this);
        m_group->addButton(button, int(m_buttons.size()));
        m_buttons.push_back(button);
    }
    // Toggled rather than clicked: a screen reader chooses an item with the
    // button's toggle action, which checks it without a click.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            ButtonChosen(index);
    });
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        // An exclusive group cannot uncheck its last checked button.
        m_itemIndex = -1;
        m_group->setExclusive(false);
        for (QRadioButton *button : m_buttons)
            button->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    // Known before the button reports it, so that it is not taken as a choice.
    m_itemIndex = index;
    m_buttons[index]->setChecked(true);
}

void TRadioGroup::ButtonChosen(int index)
{
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    Q_EMIT Click();
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

// The buttons share the height inside the frame equally; what the division
// leaves over is split above and below them. The style decides where the
// frame lies: some draw the caption above it, some on its top edge.
void TRadioGroup::ArrangeButtons()
{
    if (m_buttons.empty())
        return;
    const QRect inside = contentsRect();
    const int count = Count();
    const int buttonHeight = inside.height() / count;
    const int top = inside.top() + (inside.height() % count) / 2;
    for (int i = 0; i < count; ++i)
        m_buttons[i]->setGeometry(inside.left(), top + i * buttonHeight, inside.width(), buttonHeight);
}

TColorSwatch::TColorSwatch(QWidget *parent)
    : QFrame(parent)
{
}

void TColorSwatch::SetBrushColor(TColor color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(ColorToQColor(m_brushColor));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

int SpinValue(const QSpinBox *box)
{
    bool ok = false;
    const int value = box->text().toInt(&ok, 10);
    return ok ? value : 0;
}
