// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelAccessible.h"

#include "Quorvel_p.h"

namespace Quorvel {

TAccessibleEventSink AccessibleEventSink = QAccessible::updateAccessibility;

TQuorvelAccessible::TQuorvelAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::StaticText)
{
}

QAccessible::State TQuorvelAccessible::state() const
{
    // Starts from the widget's own state, so flags such as disabled or invisible survive and only
    // readOnly is added.
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QString TQuorvelAccessible::text(QAccessible::Text kind) const
{
    // The constructor takes any QWidget, so this cast holds only because the factory creates the
    // interface for a TQuorvel alone.
    const auto &display = static_cast<const TQuorvel &>(*widget());
    switch (kind) {
    case QAccessible::Name:
        if (!display.accessibleName().isEmpty())
            return display.accessibleName();
        return TQuorvelPrivate::Get(display).engine.AccessibleName();
    // Ignores a name set by the host, so the shown text stays readable here even when Name returns
    // something else.
    case QAccessible::Value:
        return TQuorvelPrivate::Get(display).engine.ShownText();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessibleInterface *QuorvelAccessibleFactory(const QString &className, QObject *object)
{
    // Qt asks again with each base class name, so subclasses of TQuorvel match too; null passes
    // the object on to other factories.
    if (className != QLatin1String(TQuorvel::staticMetaObject.className()) || !object || !object->isWidgetType())
        return nullptr;
    auto *display = static_cast<TQuorvel *>(object);
    // From now on someone reads the display: its text changes are announced.
    TQuorvelPrivate::Get(*display).engine.FollowText();
    return new TQuorvelAccessible(display);
}

} // namespace Quorvel
