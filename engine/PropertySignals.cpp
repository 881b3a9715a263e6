// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertySignals.h"

#include <QMetaProperty>

namespace Quorvel {

// Looks up each property's notify signal once, so that Emit needs just an array access by property
// id. A property without a signal leaves an invalid method in its slot.
TPropertySignals::TPropertySignals(const QMetaObject &face, const char *TPropertyDescription::*name)
{
    for (const TPropertyDescription &description : Properties()) {
        const QMetaProperty property = face.property(face.indexOfProperty(description.*name));
        m_signals[size_t(description.Id)] = property.notifySignal();
        Q_ASSERT(!description.Notifies() || property.hasNotifySignal());
    }
}

void TPropertySignals::Emit(QObject *face, TProperty property, const TQuorvelEngine &engine) const
{
    const QMetaMethod &signal = m_signals[size_t(property)];
    if (signal.parameterCount() == 0) {
        signal.invoke(face, Qt::DirectConnection);
        return;
    }
    QVariant value = Describe(property).Read(engine);
    // The argument must carry the signal's own parameter type, since invoke compares type names.
    // The direct call finishes before value, whose data it points to, is destroyed.
    value.convert(signal.parameterMetaType(0));
    signal.invoke(face, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
}

} // namespace Quorvel
