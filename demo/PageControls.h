#ifndef PAGECONTROLS_H
#define PAGECONTROLS_H

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// Helpers that place the controls of the window's pages: each control at a
// fixed place, named for the tests and for screen readers.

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
