// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PAGECONTROLS_H
#define PAGECONTROLS_H

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// Helpers that place the controls of the window's pages: each control at a
// fixed place, named for the tests and for screen readers.

// Control sizes shared by most rows of the pages.
constexpr int SpinWidth = 53;
constexpr int SpinHeight = 22;
constexpr int ListWidth = 85;
constexpr int ListHeight = 21;
constexpr int SwatchSize = 22;
constexpr int EditWidth = 121;
constexpr int EditHeight = 21;
constexpr int ApplyWidth = 41;
constexpr int ApplyHeight = 21;
constexpr int CheckHeight = 17;

constexpr QRect Spin(int left, int top) { return { left, top, SpinWidth, SpinHeight }; }
constexpr QRect List(int left, int top) { return { left, top, ListWidth, ListHeight }; }
constexpr QRect Swatch(int left, int top) { return { left, top, SwatchSize, SwatchSize }; }
constexpr QRect Edit(int left, int top) { return { left, top, EditWidth, EditHeight }; }
constexpr QRect Apply(int left, int top) { return { left, top, ApplyWidth, ApplyHeight }; }

struct TLabelRow
{
    const char *Name = nullptr; // no label when null
    const char *Caption = nullptr;
    int Left = 0;
    int Top = 0;
};

template <typename Widget> Widget *CreateChild(QWidget *parent, const char *name, const QRect &place)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

inline QLabel *CreateLabel(QWidget *parent, const TLabelRow &row)
{
    if (!row.Name)
        return nullptr;
    auto *label = new QLabel(QLatin1String(row.Caption), parent);
    label->setObjectName(QLatin1String(row.Name));
    label->move(row.Left, row.Top);
    label->adjustSize();
    return label;
}

// The label names its box for screen readers, as a label beside a box does
// for the eye.
template <typename Widget>
Widget *CreateLabelledChild(QWidget *parent, const char *name, const QRect &place, const TLabelRow &labelRow)
{
    QLabel *label = CreateLabel(parent, labelRow);
    auto *widget = CreateChild<Widget>(parent, name, place);
    if (label)
        label->setBuddy(widget);
    return widget;
}

#endif // PAGECONTROLS_H
