// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/LEDIndicators.h>

#include <Quorvel/QuorvelErrors.h>

#include "QuorvelEngine.h"

#include <string>

namespace Quorvel {

// Owns the indicators of one engine and hands out plain pointers to them. Each indicator is
// allocated on its own, so its address survives the list growing in Add and stays valid until
// Delete or Clear destroys it.
TLEDIndicators::TLEDIndicators(TQuorvelEngine *engine)
    : m_engine(engine)
{
}

QObject *TLEDIndicators::GetOwner() const { return m_engine->Owner(); }

TLEDIndicators::~TLEDIndicators() = default;

TLEDIndicator *TLEDIndicators::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + "): the display has "
            + std::to_string(Count()) + " indicators");
    return m_items[size_t(index)].get();
}

TLEDIndicator *TLEDIndicators::Add()
{
    m_items.push_back(std::make_unique<TLEDIndicator>(this));
    return m_items.back().get();
}

void TLEDIndicators::Delete(int index)
{
    // Called for its range check alone: a bad index throws here, before erase could run with an
    // invalid iterator.
    Items(index);
    m_items.erase(m_items.begin() + index);
}

void TLEDIndicators::Clear() { m_items.clear(); }

void TLEDIndicators::Update(TLEDIndicator *item)
{
    if (item)
        m_engine->Invalidate();
}

} // namespace Quorvel
