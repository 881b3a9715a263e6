// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELLOGGING_H
#define QUORVELLOGGING_H

#include <QLoggingCategory>

namespace Quorvel {

// The library's warnings, which a host filters by the category "quorvel"
// (QT_LOGGING_RULES="quorvel.warning=false").
Q_DECLARE_LOGGING_CATEGORY(lcQuorvel)

} // namespace Quorvel

#endif // QUORVELLOGGING_H
