// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PAGEROWS_H
#define PAGEROWS_H

#include "DemoWidgets.h"
#include "PageControls.h"
#include "TextSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QStringList>

#include <climits>
#include <cstddef>

// The tables the pages list their controls in, one row a control, and the
// functions that create a table's controls in row order, which is their tab
// order. Each row names the page's member that receives its control.

template <typename Page> struct TSpinBoxRow
{
    TTextSpinBox *Page::*Box;
    const char *Name;
    QRect Place;
    TLabelRow Label;
    int Minimum = INT_MIN;
    int Maximum = INT_MAX;
};

template <typename Page> struct TListRow
{
    QComboBox *Page::*List;
    const char *Name;
    QRect Place;
    TLabelRow Label;
    QStringList Items;
};

template <typename Page> struct TSwatchRow
{
    TColorSwatch *Page::*Swatch;
    const char *Name;
    QRect Place;
    TLabelRow Label;
};

template <typename Page> struct TButtonRow
{
    QPushButton *Page::*Button;
    const char *Name;
    const char *Caption;
    QRect Place;
    // What a screen reader calls a button whose caption says too little.
    const char *AccessibleName = nullptr;
};

template <typename Page> struct TCheckBoxRow
{
    QCheckBox *Page::*Box;
    const char *Name;
    const char *Caption;
    QRect Place;
};

template <typename Page, std::size_t N> void CreateSpinBoxes(Page *page, const TSpinBoxRow<Page> (&rows)[N])
{
    for (const TSpinBoxRow<Page> &row : rows) {
        auto *box = CreateLabelledChild<TTextSpinBox>(page, row.Name, row.Place, row.Label);
        box->setRange(row.Minimum, row.Maximum);
        // Plain decimal integers whatever the desktop's language, so that
        // the page reads back exactly what the boxes show.
        box->setLocale(QLocale::c());
        page->*row.Box = box;
    }
}

// The lists start with no item chosen; the page shows the display's.
template <typename Page, std::size_t N> void CreateLists(Page *page, const TListRow<Page> (&rows)[N])
{
    for (const TListRow<Page> &row : rows) {
        auto *list = CreateLabelledChild<QComboBox>(page, row.Name, row.Place, row.Label);
        list->addItems(row.Items);
        list->setCurrentIndex(-1);
        page->*row.List = list;
    }
}

template <typename Page, std::size_t N> void CreateSwatches(Page *page, const TSwatchRow<Page> (&rows)[N])
{
    for (const TSwatchRow<Page> &row : rows) {
        CreateLabel(page, row.Label);
        page->*row.Swatch = CreateChild<TColorSwatch>(page, row.Name, row.Place);
    }
}

template <typename Page, std::size_t N> void CreateButtons(Page *page, const TButtonRow<Page> (&rows)[N])
{
    for (const TButtonRow<Page> &row : rows) {
        auto *button = CreateChild<QPushButton>(page, row.Name, row.Place);
        button->setText(QLatin1String(row.Caption));
        if (row.AccessibleName)
            button->setAccessibleName(QLatin1String(row.AccessibleName));
        page->*row.Button = button;
    }
}

template <typename Page, std::size_t N> void CreateCheckBoxes(Page *page, const TCheckBoxRow<Page> (&rows)[N])
{
    for (const TCheckBoxRow<Page> &row : rows) {
        auto *box = CreateChild<QCheckBox>(page, row.Name, row.Place);
        box->setText(QLatin1String(row.Caption));
        page->*row.Box = box;
    }
}

#endif // PAGEROWS_H
