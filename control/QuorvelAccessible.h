// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELACCESSIBLE_H
#define QUORVELACCESSIBLE_H

#include <Quorvel/Quorvel.h>

#include <QAccessibleWidget>

namespace Quorvel {

// The display as screen readers see it: read-only static text named by what
// it shows, unless the host set an accessible name.
class TQuorvelAccessible : public QAccessibleWidget
{
public:
    explicit TQuorvelAccessible(QWidget *widget);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
};

QAccessibleInterface *QuorvelAccessibleFactory(const QString &className, QObject *object);

// Where the display's name changes go: Qt's accessibility, which passes them
// to the platform's bridge while assistive technology listens. Tests on a
// platform without a bridge put a recorder here.
using TAccessibleEventSink = void (*)(QAccessibleEvent *event);
extern TAccessibleEventSink AccessibleEventSink;

} // namespace Quorvel

#endif // QUORVELACCESSIBLE_H
