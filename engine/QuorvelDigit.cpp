#include <Quorvel/QuorvelDigit.h>

#include <Quorvel/QuorvelDigits.h>
#include <Quorvel/QuorvelErrors.h>

#include "QuorvelEngine.h"

#include <string>

namespace Quorvel {

TQuorvelDigit::TQuorvelDigit(TQuorvelDigits *collection)
    : m_collection(collection)
{
    // Writing 1 first makes the 0 a real change, so a new digit shows 0
    // whatever the digit table's row for 0 starts from.
    SetAsInteger(1);
    SetAsInteger(0);
}

void TQuorvelDigit::Changed()
{
    if (Notify && m_collection->m_updateCount == 0)
        m_collection->Update(this);
}

void TQuorvelDigit::SetFlag(int index, bool value)
{
    if (SegmentFlags[size_t(index)] == value)
        return;
    SegmentFlags[size_t(index)] = value;
    if (index < SegmentCount)
        m_charShown = false;
    Changed();
}

void TQuorvelDigit::SetPlus(bool value)
{
    SegmentFlags[segA] = value;
    m_charShown = false;
    m_collection->m_engine->SetNegative(!value);
    Changed();
}

void TQuorvelDigit::SetMinus(bool value)
{
    SegmentFlags[segG] = value;
    m_charShown = false;
    m_collection->m_engine->SetNegative(value);
    Changed();
}

bool TQuorvelDigit::Blank() const
{
    for (bool flag : SegmentFlags)
        if (flag)
            return false;
    return true;
}

void TQuorvelDigit::SetBlank(bool)
{
    SegmentFlags.fill(false);
    m_charShown = false;
}

void TQuorvelDigit::SetAsInteger(quint8 value)
{
    m_asInteger = value > 9 ? 9 : value;
    const TDigitRow &row = m_collection->m_engine->digitMap[m_asInteger];
    for (int s = 0; s < SegmentCount; ++s)
        SegmentFlags[size_t(s)] = row[size_t(s)];
    m_charShown = false;
    Changed();
}

void TQuorvelDigit::SetAsChar(char value)
{
    if (value == m_asChar)
        return;
    m_asChar = value;
    SegmentFlags = m_collection->m_engine->charMap[static_cast<unsigned char>(value)];
    m_charShown = true;
    Changed();
}

bool TQuorvelDigit::SegmentOn(int index) const
{
    if (index < 0 || index >= FlagCount)
        throw EListError("Segment index out of range (" + std::to_string(index) + "): a digit has flags 0 to 8");
    return SegmentFlags[size_t(index)];
}

void TQuorvelDigit::Assign(const TQuorvelDigit &source)
{
    SegmentFlags = source.SegmentFlags;
    m_asInteger = source.m_asInteger;
    m_asChar = source.m_asChar;
    m_charShown = source.m_charShown;
}

} // namespace Quorvel
