// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/QuorvelDigits.h>

#include <Quorvel/QuorvelErrors.h>

#include "QuorvelEngine.h"

#include <string>

namespace Quorvel {

// Owns the digits of one engine and keeps it informed as they come, go and change. A changed digit
// calls Update, which asks for a content repaint. Bulk writers silence the digits first, write
// them all, then request a single repaint.
TQuorvelDigits::TQuorvelDigits(TQuorvelEngine *engine)
    : m_engine(engine)
{
}

QObject *TQuorvelDigits::GetOwner() const { return m_engine->Owner(); }

TQuorvelDigits::~TQuorvelDigits() = default;

TQuorvelDigit *TQuorvelDigits::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + "): the display has "
            + std::to_string(Count()) + " digits");
    return m_items[size_t(index)].get();
}

TQuorvelDigit *TQuorvelDigits::Add()
{
    // The digit's constructor already reads the engine's figure map, so that map must be ready
    // before the first Add.
    m_items.push_back(std::make_unique<TQuorvelDigit>(this));
    m_engine->DigitAdded();
    return m_items.back().get();
}

void TQuorvelDigits::Delete(int index)
{
    Items(index);
    m_items.erase(m_items.begin() + index);
    m_engine->DigitDeleted(index);
}

void TQuorvelDigits::Update(TQuorvelDigit *item)
{
    // A digit holds nothing but what it shows.
    if (item)
        m_engine->InvalidateContent();
}

void TQuorvelDigits::DisableNotify()
{
    for (auto &digit : m_items)
        digit->Notify = false;
}

void TQuorvelDigits::EnableNotify()
{
    // Sets every flag whatever it was before, so these pairs do not nest: an inner EnableNotify
    // also ends the outer silence.
    for (auto &digit : m_items)
        digit->Notify = true;
}

} // namespace Quorvel
