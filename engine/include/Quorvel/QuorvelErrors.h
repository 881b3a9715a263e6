// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_QUORVELERRORS_H
#define QUORVEL_QUORVELERRORS_H

#include <Quorvel/QuorvelExport.h>

#include <stdexcept>

namespace Quorvel {

/*!
    \class Quorvel::EListError
    \brief An index outside a collection or a table.

    Like every error the display raises, it leaves the display as it was.
*/
class QUORVEL_EXPORT EListError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

/*!
    \class Quorvel::ERangeError
    \brief A setting written with a value outside the range it takes, such as
    a Spacing of 300 or a negative AALevel.

    The message starts with the property ("Spacing: 300 is out of range 0 to
    255").
*/
class QUORVEL_EXPORT ERangeError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

/*!
    \class Quorvel::EIntOverflow
    \brief An integer result that does not fit its type, such as the
    magnitude of the most negative 64-bit integer.
*/
class QUORVEL_EXPORT EIntOverflow : public std::overflow_error
{
public:
    using std::overflow_error::overflow_error;
};

/*!
    \class Quorvel::EInvalidOp
    \brief A floating-point value that cannot be truncated into a 64-bit
    integer: an infinity, a NaN or a magnitude of 2^63 or more.
*/
class QUORVEL_EXPORT EInvalidOp : public std::domain_error
{
public:
    using std::domain_error::domain_error;
};

/*!
    \class Quorvel::EQuorvelFormatError
    \brief A configuration document that cannot be loaded.

    An unknown key, a value of the wrong type or out of range, or a value the
    display cannot show. The message starts with the key ("DigitCount: 300 is
    out of range 1 to 24"), so that a person can find it in the file.
*/
class QUORVEL_EXPORT EQuorvelFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quorvel

#endif // QUORVEL_QUORVELERRORS_H
