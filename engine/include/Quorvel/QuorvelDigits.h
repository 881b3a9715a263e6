// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_QUORVELDIGITS_H
#define QUORVEL_QUORVELDIGITS_H

#include <Quorvel/QuorvelDigit.h>

#include <QObject>

#include <memory>
#include <vector>

namespace Quorvel {

class TQuorvelEngine;

/*!
    \class Quorvel::TQuorvelDigits
    \brief The display's row of digits, digit 0 leftmost.

    A change of one digit repaints the display; adding or deleting digits
    does not. The display keeps DigitCount digits here: write
    TQuorvel::SetDigitCount rather than adding or deleting.
*/
class QUORVEL_EXPORT TQuorvelDigits
{
public:
    /*! \brief Creates an empty row of the display \a engine; the display makes its own. */
    explicit TQuorvelDigits(TQuorvelEngine *engine);
    /*! \brief Frees the digits. */
    ~TQuorvelDigits();
    TQuorvelDigits(const TQuorvelDigits &) = delete;
    TQuorvelDigits &operator=(const TQuorvelDigits &) = delete;

    /*! \brief The number of digits. */
    int Count() const { return int(m_items.size()); }
    /*! \brief The digit at \a index; throws EListError outside 0 to Count() - 1. */
    TQuorvelDigit *Items(int index) const;
    /*! \brief Appends a new digit, showing 0, at the right end. */
    TQuorvelDigit *Add();
    /*! \brief Deletes and frees the digit at \a index; throws EListError outside the list. */
    void Delete(int index);

    /*!
        \brief The display the digits belong to: the TQuorvel widget, or the
        item of a display in Qt Quick.
    */
    QObject *GetOwner() const;

    /*! \brief From here to the matching EndUpdate() single-digit changes are not passed on. */
    void BeginUpdate() { ++m_updateCount; }
    /*! \brief Ends a BeginUpdate(). */
    void EndUpdate() { --m_updateCount; }

    /*! \brief Called with the digit \a item that changed: repaints the owning display. */
    void Update(TQuorvelDigit *item);

    /*! \brief Turns every digit's Notify off. */
    void DisableNotify();
    /*! \brief Turns every digit's Notify on. */
    void EnableNotify();

private:
    friend class TQuorvelDigit;

    TQuorvelEngine *m_engine;
    std::vector<std::unique_ptr<TQuorvelDigit>> m_items;
    int m_updateCount = 0;
};

} // namespace Quorvel

#endif // QUORVEL_QUORVELDIGITS_H
