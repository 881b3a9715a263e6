// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_REFUSINGWIDGET_H
#define QUORVEL_REFUSINGWIDGET_H

#include <Quorvel/QuorvelExport.h>

#include <QWidget>

namespace Quorvel {

/*!
    \class Quorvel::TRefusingWidget
    \brief A QWidget whose property writes can refuse their value, so that
    QObject::setProperty() returns false for it, as Qt documents for a write
    that does not succeed.

    The base of TQuorvel; nothing in it is meant for users.
*/
class QUORVEL_EXPORT TRefusingWidget : public QWidget
{
public:
    /*! \brief Constructs the widget as QWidget does. */
    explicit TRefusingWidget(QWidget *parent = nullptr);

    /*!
        \brief Notes where the property write under way reports its result,
        before the derived class performs it.
    */
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

protected:
    /*!
        \brief Takes the place where the property write under way reports its
        result; null outside a write through the property system.

        A write takes it first, before anything it does can start another.
    */
    int *TakeWriteResult();

private:
    int *m_writeResult = nullptr;
};

} // namespace Quorvel

#endif // QUORVEL_REFUSINGWIDGET_H
