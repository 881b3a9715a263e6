// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELTHEMES_H
#define QUORVELTHEMES_H

#include <span>

namespace Quorvel {

// A theme that ships with the library: its name, the file's base name in
// themes/, and the property file's text.
struct TShippedTheme
{
    const char *Name;
    const char *Text;
};

// The themes, by name.
std::span<const TShippedTheme> ShippedThemes();

} // namespace Quorvel

#endif // QUORVELTHEMES_H
