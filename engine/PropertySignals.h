// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PROPERTYSIGNALS_H
#define PROPERTYSIGNALS_H

#include "QuorvelProperties.h"

#include <QMetaMethod>

#include <array>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace Quorvel {

// The change signals of a face's class, found once by the names its
// properties have there: every face tells a property's change by emitting
// the notify signal of its property of that name, with the new value when the
// signal takes one.
class TPropertySignals
{
public:
    // The names are the description's Name or QmlName.
    TPropertySignals(const QMetaObject &face, const char *TPropertyDescription::*name);

    void Emit(QObject *face, TProperty property, const TQuorvelEngine &engine) const;

private:
    std::array<QMetaMethod, PropertyCount> m_signals;
};

} // namespace Quorvel

#endif // PROPERTYSIGNALS_H
