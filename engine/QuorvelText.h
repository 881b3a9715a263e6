// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELTEXT_H
#define QUORVELTEXT_H

#include "SegmentTables.h"

#include <QChar>
#include <QString>

namespace Quorvel {

class TQuorvelEngine;

// The text a sighted reader takes from the digits: each digit's figure or
// letter, blanks left out, "." and ":" where shown and lit, and the polarity
// sign ("-12.50", "12:34:56", "HELLO").
QString ShownText(const TQuorvelEngine &display);

// The character of chars whose segments, dots aside, are those of
// segments, figures first, then letters and signs; null when none is, or
// when no segment is lit.
QChar ReadSegments(const TCharRow &segments, const TCharMap &chars);

// The shown text followed by the captions of the lit indicators, as
// "-12.50, Up, PM".
QString AccessibleName(const TQuorvelEngine &display);

} // namespace Quorvel

#endif // QUORVELTEXT_H
