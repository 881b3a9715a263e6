#ifndef LEDINDICATORS_H
#define LEDINDICATORS_H

#include "LEDIndicator.h"

#include <memory>
#include <vector>

class TQuorvel;

// The display's indicators in drawing and click order. A change of one
// indicator repaints the display; adding, deleting or clearing does not.
class TLEDIndicators
{
public:
    explicit TLEDIndicators(TQuorvel *owner);
    ~TLEDIndicators();
    TLEDIndicators(const TLEDIndicators &) = delete;
    TLEDIndicators &operator=(const TLEDIndicators &) = delete;

    int Count() const { return int(m_items.size()); }
    // The indicator at index; throws EListError outside 0 to Count() - 1.
    TLEDIndicator *Items(int index) const;
    // Appends a new indicator with the defaults.
    TLEDIndicator *Add();
    // Deletes and frees the indicator at index; throws EListError outside the list.
    void Delete(int index);
    void Clear();

    TQuorvel *GetOwner() const { return m_owner; }

    // Called with the indicator that changed: repaints the owning display.
    void Update(TLEDIndicator *item);

private:
    TQuorvel *m_owner;
    std::vector<std::unique_ptr<TLEDIndicator>> m_items;
};

#endif // LEDINDICATORS_H
