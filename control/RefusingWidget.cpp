// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/RefusingWidget.h>

#include <utility>

namespace Quorvel {

namespace {

// QMetaProperty::write and QML pass a property write's arguments as: the
// value, the value as a QVariant, the result, and flags. The result starts
// at -1 and is returned as setProperty's result: 0 reports a failure.
constexpr int WriteResultArgument = 2;

} // namespace

TRefusingWidget::TRefusingWidget(QWidget *parent) : QWidget(parent) { }

int TRefusingWidget::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QWidget::qt_metacall(call, id, arguments);
    // What QWidget leaves belongs to the classes derived from this one.
    if (id >= 0 && call == QMetaObject::WriteProperty)
        m_writeResult = static_cast<int *>(arguments[WriteResultArgument]);
    return id;
}

int *TRefusingWidget::TakeWriteResult() { return std::exchange(m_writeResult, nullptr); }

} // namespace Quorvel
