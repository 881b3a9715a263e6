#ifndef QUORVEL_LEDINDICATORS_H
#define QUORVEL_LEDINDICATORS_H

#include <Quorvel/LEDIndicator.h>

#include <memory>
#include <vector>

namespace Quorvel {

class TQuorvel;
class TQuorvelEngine;

/*!
    \class Quorvel::TLEDIndicators
    \brief The display's indicators in drawing and click order.

    A change of one indicator repaints the display; adding, deleting or
    clearing does not.
*/
class QUORVEL_EXPORT TLEDIndicators
{
public:
    /*! \brief Creates an empty collection of the display \a engine; the display makes its own. */
    explicit TLEDIndicators(TQuorvelEngine *engine);
    /*! \brief Frees the indicators. */
    ~TLEDIndicators();
    TLEDIndicators(const TLEDIndicators &) = delete;
    TLEDIndicators &operator=(const TLEDIndicators &) = delete;

    /*! \brief The number of indicators. */
    int Count() const { return int(m_items.size()); }
    /*! \brief The indicator at \a index; throws EListError outside 0 to Count() - 1. */
    TLEDIndicator *Items(int index) const;
    /*! \brief Appends a new indicator with the defaults and returns it. */
    TLEDIndicator *Add();
    /*! \brief Deletes and frees the indicator at \a index; throws EListError outside the list. */
    void Delete(int index);
    /*! \brief Deletes and frees every indicator. */
    void Clear();

    /*! \brief The widget the indicators belong to; null for a display in Qt Quick. */
    TQuorvel *GetOwner() const { return m_owner; }

    /*! \brief Called with the indicator \a item that changed: repaints the owning display. */
    void Update(TLEDIndicator *item);

private:
    friend class TQuorvel;
    friend class TLEDIndicator;
    TQuorvelEngine *m_engine;
    TQuorvel *m_owner = nullptr;
    std::vector<std::unique_ptr<TLEDIndicator>> m_items;
};

} // namespace Quorvel

#endif // QUORVEL_LEDINDICATORS_H
