#ifndef QUORVELERRORS_H
#define QUORVELERRORS_H

#include <stdexcept>
#include <string>

// The errors the display raises. Every one leaves the digits as they were.

// An index outside a collection or a table.
class EListError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

// An integer result that does not fit its type, such as the magnitude of the
// most negative 64-bit integer.
class EIntOverflow : public std::overflow_error
{
public:
    using std::overflow_error::overflow_error;
};

// A floating-point value that cannot be truncated into a 64-bit integer
// (an infinity, a NaN or a magnitude of 2^63 or more).
class EInvalidOp : public std::domain_error
{
public:
    using std::domain_error::domain_error;
};

// A configuration document that cannot be loaded: an unknown key, a value of
// the wrong type or out of range, or a value the display cannot show. The
// message starts with the key ("DigitCount: 300 is out of range 1 to 24"),
// so that a person can find it in the file.
class EQuorvelFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

#endif // QUORVELERRORS_H
