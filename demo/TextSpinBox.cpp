// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "TextSpinBox.h"

#include <QLineEdit>

TTextSpinBox::TTextSpinBox(QWidget *parent)
    : QSpinBox(parent)
    , m_reported(text())
{
    connect(this, &QSpinBox::textChanged, this, &TTextSpinBox::BoxTextChanged);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TTextSpinBox::EditTextChanged);
}

void TTextSpinBox::SetRangeKeepingText(int minimum, int maximum)
{
    const QString typed = text();
    setRange(minimum, maximum);
    lineEdit()->setText(typed);
}

void TTextSpinBox::BoxTextChanged()
{
    const QString current = text();
    if (current == m_reported)
        return;
    m_echoPending = true;
    m_echo = current;
    Report(current);
}

void TTextSpinBox::EditTextChanged()
{
    // Compared with the text as it is now: a handler of the box's report may
    // already have replaced the typed text.
    const QString current = text();
    const bool echo = m_echoPending && current == m_echo;
    m_echoPending = false;
    if (!echo)
        Report(current);
}

void TTextSpinBox::Report(const QString &text)
{
    m_reported = text;
    Q_EMIT TextChange();
}
