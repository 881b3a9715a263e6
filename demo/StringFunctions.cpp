// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "StringFunctions.h"

bool IsIntegerString(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only ASCII digits: the text goes on to a plain decimal conversion.
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !(c == u'-' && i == 0))
            return false;
    }
    return true;
}

QString RotateString(const QString &text, int count)
{
    if (text.isEmpty())
        return text;
    const qsizetype length = text.size();
    qsizetype shift = count % length;
    if (shift < 0)
        shift += length;
    return text.mid(shift) + text.left(shift);
}
