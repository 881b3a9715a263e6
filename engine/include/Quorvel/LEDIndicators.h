// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_LEDINDICATORS_H
#define QUORVEL_LEDINDICATORS_H

#include <Quorvel/LEDIndicator.h>

#include <QObject>

#include <memory>
#include <vector>

namespace Quorvel {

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

    /*!
        \brief The display the indicators belong to: the TQuorvel widget, or the
        item of a display in Qt Quick.
    */
    QObject *GetOwner() const;

    /*! \brief Called with the indicator \a item that changed: repaints the owning display. */
    void Update(TLEDIndicator *item);

private:
    friend class TLEDIndicator;
    TQuorvelEngine *m_engine;
    std::vector<std::unique_ptr<TLEDIndicator>> m_items;
};

} // namespace Quorvel

#endif // QUORVEL_LEDINDICATORS_H
