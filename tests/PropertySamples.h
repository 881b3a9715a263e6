// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PROPERTYSAMPLES_H
#define PROPERTYSAMPLES_H

#include "QuorvelProperties.h"

#include <QVariant>

#include <limits>

// What the parity tests write to a property, taken from its description alone.
// Values are of the description's own types: int, qint64, double, bool,
// QString, TColor, or an int for an enumeration. tests/python/ keeps the same
// rules for the Python module.
struct TPropertySamples
{
    // A value the property takes and reads back as written.
    QVariant Accepted;
    // Invalid where the property refuses nothing.
    QVariant Refused;
    // Invalid where the property ignores nothing by its value.
    QVariant Ignored;
    // A value the property caps or folds into its range; invalid where it
    // does neither.
    QVariant Limited;
};

// The samples for a property whose value is now current.
inline TPropertySamples SamplesOf(const Quorvel::TPropertyDescription &p, const QVariant &current)
{
    using namespace Quorvel;
    TPropertySamples samples;
    const TValueRange &range = p.Range;
    // Near the bottom of the range, and not what the property holds.
    const qint64 inside = current.toLongLong() == range.Least + 1 ? range.Least + 2 : range.Least + 1;
    const qint64 typeMost
        = p.Kind == TValueKind::Int64 ? std::numeric_limits<qint64>::max() : std::numeric_limits<int>::max();
    const auto number
        = [&](qint64 value) { return p.Kind == TValueKind::Int64 ? QVariant(value) : QVariant(int(value)); };
    switch (p.Kind) {
    case TValueKind::Boolean:
        samples.Accepted = !current.toBool();
        break;
    case TValueKind::Integer:
    case TValueKind::Int64:
        if (range.Beyond == TBeyondRange::Stored) {
            samples.Accepted = number(current.toLongLong() == 7 ? 8 : 7);
            break;
        }
        // A 64-bit value QML's numbers hold exactly.
        samples.Accepted = number(p.Kind == TValueKind::Int64 ? (current.toLongLong() == 42 ? 43 : 42) : inside);
        if (range.Beyond == TBeyondRange::Refused)
            samples.Refused = number(range.Most < typeMost ? range.Most + 1 : range.Least - 1);
        if (range.Beyond == TBeyondRange::Ignored)
            samples.Ignored = number(range.Most + 1);
        if (range.Beyond == TBeyondRange::Capped) {
            samples.Refused = number(range.Least - 1);
            samples.Limited = number(range.Most + 1);
        }
        if (range.Beyond == TBeyondRange::Folded)
            samples.Limited = number(range.Most + 10);
        break;
    case TValueKind::Double:
        samples.Accepted = 3.25;
        if (range.Beyond == TBeyondRange::Refused)
            samples.Refused = std::numeric_limits<double>::infinity();
        break;
    case TValueKind::Text:
        samples.Accepted = QStringLiteral("A1-B");
        break;
    case TValueKind::Color:
        samples.Accepted = QVariant::fromValue(TColor(0x00123456));
        if (range.Beyond == TBeyondRange::Refused)
            samples.Refused = QVariant::fromValue(clNone);
        break;
    case TValueKind::Enumeration: {
        const int last = p.Names.value(p.Names.keyCount() - 1);
        samples.Accepted = current.toInt() == last ? p.Names.value(0) : last;
        samples.Ignored = 99;
        break;
    }
    }
    return samples;
}

#endif // PROPERTYSAMPLES_H
