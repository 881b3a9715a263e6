// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELHELPERS_H
#define QUORVELHELPERS_H

#include <Quorvel/QuorvelTypes.h>

#include <QMetaEnum>

#include <limits>
#include <type_traits>

namespace Quorvel {

// Sizes, margins and positions are untrusted ints: sums and small multiples
// of them are taken in 64 bits and clamped on the way back, so that absurd
// values neither wrap nor trap.
inline int SaturateToInt(qint64 value)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

// True when value names a member of its enumeration. A cast, or the property
// system given a number, can carry any value of the underlying type.
template <typename Enum> bool IsEnumMember(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value)) != nullptr;
}

// True when a writer has nothing to do: the value is the one stored, or it
// names no member of its enumeration.
template <typename T> bool IsIgnoredWrite(const T &stored, const T &value)
{
    if constexpr (std::is_enum_v<T>) {
        if (!IsEnumMember(value))
            return true;
    }
    return stored == value;
}

} // namespace Quorvel

#endif // QUORVELHELPERS_H
