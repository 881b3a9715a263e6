// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef STRINGFUNCTIONS_H
#define STRINGFUNCTIONS_H

#include <QString>

// True when text consists of the digits 0 to 9, with a minus sign allowed as
// its first character only. The empty text and a lone "-" pass: the caller's
// conversion reports those.
bool IsIntegerString(const QString &text);

// text rotated to the left by count characters (count taken modulo the
// length); a negative count rotates to the right. The empty text stays empty.
QString RotateString(const QString &text, int count);

#endif // STRINGFUNCTIONS_H
