// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELPROPERTIES_H
#define QUORVELPROPERTIES_H

#include <Quorvel/QuorvelTypes.h>

#include <QMetaEnum>
#include <QString>
#include <QVariant>

#include <span>

namespace Quorvel {

class TQuorvelEngine;

// The display's value properties, one per change signal, in the order of
// their descriptions.
enum class TProperty : quint8 {
    BrightColor,
    DimColor,
    BackColor,
    Spacing,
    Gap,
    SegWidth,
    VertSegLength,
    HorzSegLength,
    SegShape,
    DigitCount,
    ShowDecimal,
    ShowColon,
    DecimalAt,
    DecimalShape,
    ColonShape,
    AutoLayout,
    TopMargin,
    LeftMargin,
    BottomMargin,
    RightMargin,
    DigitWidth,
    DigitHeight,
    AsInteger,
    AsFloat,
    AsFixed,
    AsString,
    PolarityDisplay,
    LeadingZeroBlank,
    BevelInnerStyle,
    BevelInnerWidth,
    BevelOuterStyle,
    BevelOuterWidth,
    BevelLightColor,
    BevelShadowColor,
    BevelColor,
    BorderWidth,
    BorderColor,
    Slant,
    AALevel,
    BlinkSingle,
    BlinkDigit,
    DigitKind,
    Radix,
    Overflow,
    ScrollInterval,
    GlowRadius,
    GlowStrength,
};
constexpr int PropertyCount = int(TProperty::GlowStrength) + 1;

// How a property's value is kept.
enum class TValueKind : quint8 {
    Boolean,
    Integer, // in an int, or in a byte within it
    Int64,
    Double,
    Text,
    Color,
    Enumeration,
};

// What the writer does with a value outside Least to Most. Enumerations
// ignore a value that names none of their members.
enum class TBeyondRange : quint8 {
    Stored, // every value of the type is stored
    Refused, // throws ERangeError and changes nothing
    Ignored, // changes nothing
    Folded, // folded into the range
    Capped, // above the range stored as Most; below it refused
};

// The exception a refused value throws.
enum class TRefusal : quint8 {
    RangeError,
    IntOverflow,
    InvalidOp,
};

// The values a property takes. A Double's range is not in numbers: a refused
// Double is one the writer cannot show.
struct TValueRange
{
    qint64 Least = 0;
    qint64 Most = 0;
    TBeyondRange Beyond = TBeyondRange::Stored;
    TRefusal Error = TRefusal::RangeError;
};

constexpr TValueRange Refused(qint64 least, qint64 most, TRefusal error = TRefusal::RangeError)
{
    return { least, most, TBeyondRange::Refused, error };
}
constexpr TValueRange Ignored(qint64 least, qint64 most) { return { least, most, TBeyondRange::Ignored }; }
constexpr TValueRange Folded(qint64 least, qint64 most) { return { least, most, TBeyondRange::Folded }; }
constexpr TValueRange Capped(qint64 least, qint64 most) { return { least, most, TBeyondRange::Capped }; }

enum TPropertyFlag : quint8 {
    // Tells its changes through a change signal in every face.
    pfNotifies = 0x1,
    // Writes are ignored while AutoLayout is true.
    pfManualLayout = 0x2,
    // Writes act even when they give the stored value.
    pfAlwaysActs = 0x4,
    // Writes show a value; a declaration, which sets properties in no
    // order of its own, writes them after the settings.
    pfShowsValue = 0x8,
};

// One property of the display: its names, its type, the values it takes and
// what it does with others, and its documentation. The faces, the property
// files, the fuzzer and the tests take all of this from here.
struct TPropertyDescription
{
    TProperty Id;
    // As the widget, Python and property files spell it; the getter has
    // this name and the setter "Set" before it.
    const char *Name;
    // As Qt Quick spells it.
    const char *QmlName;
    TValueKind Kind;
    TValueRange Range;
    quint8 Flags;
    // The C++ types of the getter and of the setter's parameter.
    const char *GetterType;
    const char *SetterType;
    // The enumeration's members, for enumerations.
    QMetaEnum Names;
    // The first paragraph is the brief; paragraphs are split by empty lines.
    const char *Doc;
    // The value as a QVariant of int, qint64, double, bool, QString, TColor
    // or the enumeration.
    QVariant (*Read)(const TQuorvelEngine &engine);
    // Converts value to the setter's type and writes it; null for a read-only
    // property. Throws as the setter does, and ERangeError for a value the
    // setter's type cannot hold.
    void (*Write)(TQuorvelEngine &engine, const QVariant &value);

    bool Writable() const { return Write != nullptr; }
    bool Notifies() const { return Flags & pfNotifies; }
    // The range in words, for messages: "0 to 255".
    QString RangeText() const;
    // The message of a refused value.
    QString OutOfRange(const QString &value) const;
};

// Every description, in the order of TProperty.
std::span<const TPropertyDescription> Properties();
const TPropertyDescription &Describe(TProperty property);
// The property of the name, as the widget or as Qt Quick spells it; null when
// there is none.
const TPropertyDescription *FindProperty(QAnyStringView name);
const TPropertyDescription *FindQmlProperty(QAnyStringView name);

// Writes value to property for a face that no exception may leave: returns
// what the face's users are told of a refused or ignored value, the property
// named as the face spells it; empty when the write went through as given.
QString WriteTelling(TProperty property, TQuorvelEngine &engine, const QVariant &value, const char *faceName);

// value as the setting of property keeps it; throws ERangeError naming the
// property when it lies outside the property's range.
int CheckedInRange(TProperty property, qint64 value);
// Whether value lies in the property's range.
bool InRange(TProperty property, qint64 value);

} // namespace Quorvel

#endif // QUORVELPROPERTIES_H
