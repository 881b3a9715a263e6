#ifndef QUORVELDIGITS_H
#define QUORVELDIGITS_H

#include "QuorvelDigit.h"

#include <memory>
#include <vector>

class TQuorvel;

// The display's row of digits, digit 0 leftmost. A change of one digit
// repaints the display; adding or deleting digits does not.
class TQuorvelDigits
{
public:
    explicit TQuorvelDigits(TQuorvel *owner);
    ~TQuorvelDigits();
    TQuorvelDigits(const TQuorvelDigits &) = delete;
    TQuorvelDigits &operator=(const TQuorvelDigits &) = delete;

    int Count() const { return int(m_items.size()); }
    // The digit at index; throws EListError outside 0 to Count() - 1.
    TQuorvelDigit *Items(int index) const;
    // Appends a new digit at the right end.
    TQuorvelDigit *Add();
    // Deletes and frees the digit at index; throws EListError outside the list.
    void Delete(int index);

    TQuorvel *GetOwner() const { return m_owner; }

    // Between BeginUpdate and EndUpdate single-digit changes are not passed on.
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate() { --m_updateCount; }

    // Called with the digit that changed: repaints the owning display.
    void Update(TQuorvelDigit *item);

    void DisableNotify();
    void EnableNotify();

private:
    friend class TQuorvelDigit;

    TQuorvel *m_owner;
    std::vector<std::unique_ptr<TQuorvelDigit>> m_items;
    int m_updateCount = 0;
};

#endif // QUORVELDIGITS_H
