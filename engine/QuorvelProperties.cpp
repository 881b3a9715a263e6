// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelProperties.h"

#include "QuorvelEngine.h"

#include <Quorvel/QuorvelErrors.h>

#include <QColor>
#include <QLocale>
#include <QPalette>

#include <climits>
#include <cstddef>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Quorvel {

namespace {

using E = TQuorvelEngine;

// How a getter's type is kept, and how the getter and the setter spell it.
struct TTypeFacts
{
    // The kind a property is filed under. Several C++ types can share one: quint8, qint8 and int
    // are all Integer.
    TValueKind Kind;
    // The spelling of what the getter returns. It is null for an enumeration until Property() puts
    // in the name built by EnumerationName().
    const char *Getter;
    // The spelling of the setter's parameter, which differs from Getter where a byte is widened to
    // int or a text is taken by const reference.
    const char *Setter;
};

// The general template serves enumerations alone; every other property type needs a specialisation
// below. Property() evaluates it at compile time, so a missing one stops the build.
template <typename T> constexpr TTypeFacts FactsOf()
{
    // Without this check a getter returning, say, float would be filed as an Enumeration with null
    // spellings instead of failing to compile.
    static_assert(std::is_enum_v<T>, "a property type without facts");
    // The enumeration's name is taken from its meta-object.
    return { TValueKind::Enumeration, nullptr, nullptr };
}
template <> constexpr TTypeFacts FactsOf<bool>() { return { TValueKind::Boolean, "bool", "bool" }; }
// Settings kept in a byte take an int, so that a value beyond the byte is
// refused rather than wrapped.
template <> constexpr TTypeFacts FactsOf<quint8>() { return { TValueKind::Integer, "quint8", "int" }; }
// Takes an int for the same reason as quint8: 200 written to DecimalAt arrives as 200 and can be
// refused, where a qint8 parameter would have received -56.
template <> constexpr TTypeFacts FactsOf<qint8>() { return { TValueKind::Integer, "qint8", "int" }; }
template <> constexpr TTypeFacts FactsOf<int>() { return { TValueKind::Integer, "int", "int" }; }
// A kind apart from Integer, because the values reach beyond an int; FromVariant() likewise has
// its own branch for it.
template <> constexpr TTypeFacts FactsOf<qint64>() { return { TValueKind::Int64, "qint64", "qint64" }; }
template <> constexpr TTypeFacts FactsOf<double>() { return { TValueKind::Double, "double", "double" }; }
// The two spellings differ here because the getter's text is described by value and the setter's
// parameter by reference; TSetterTraits strips the reference again before a value is converted.
template <> constexpr TTypeFacts FactsOf<QString>() { return { TValueKind::Text, "QString", "const QString &" }; }
template <> constexpr TTypeFacts FactsOf<TColor>()
{
    // Spelled with its namespace, the same form EnumerationName() gives the enumerations.
    return { TValueKind::Color, "Quorvel::TColor", "Quorvel::TColor" };
}

// Left undefined on purpose: a member that does not match the specialisation below fails to
// compile when Property() asks for its Value.
template <typename Getter> struct TGetterTraits;
// Matches const members of the engine that take no arguments and are not noexcept, since noexcept
// is part of a function's type. A getter returning a const reference gives the bare type, so const
// QString & becomes QString.
template <typename R> struct TGetterTraits<R (E::*)() const>
{
    using Value = std::remove_cvref_t<R>;
};

template <typename Setter> struct TSetterTraits;
// Matches members returning void with exactly one parameter. Value is the parameter's bare type,
// and it decides which branch of FromVariant() converts a written value.
template <typename P> struct TSetterTraits<void (E::*)(P)>
{
    using Value = std::remove_cvref_t<P>;
};

// Throws ERangeError whatever TRefusal the property's range carries; that member is not consulted
// here. The value comes as text so that integers and doubles can both be named as they were
// written.
[[noreturn]] void Refuse(TProperty property, const QString &value)
{
    throw ERangeError(Describe(property).OutOfRange(value).toStdString());
}

// For a value that does not convert at all, as opposed to one beyond its range. The message names
// the variant's type and not its content: a QColor written to Spacing gives "Spacing: expected a
// whole number, got a QColor".
[[noreturn]] void RefuseType(TProperty property, const QVariant &value, const char *expected)
{
    throw ERangeError(QStringLiteral("%1: expected %2, got a %3")
                          .arg(QLatin1String(Describe(property).Name), QLatin1String(expected),
                              QLatin1String(value.metaType().name()))
                          .toStdString());
}

// A QColor as a display colour: the display draws opaque colours only, so a
// translucent one, which Designer's and QML's colours may be, is refused
// rather than shown opaque.
TColor OpaqueColor(TProperty property, const QColor &color)
{
    // An invalid colour passes this test whatever its alpha, because it stands for clNone and not
    // for a translucent colour. A valid one with alpha 128 is refused, and the message gives the
    // 128.
    if (color.isValid() && color.alpha() != 255)
        throw ERangeError(QStringLiteral("%1: a translucent colour cannot be shown (alpha %2)")
                              .arg(QLatin1String(Describe(property).Name))
                              .arg(color.alpha())
                              .toStdString());
    return TColor(color);
}

// A double as a number QML or JSON gave, for a 64-bit setting: whole, and
// within 64 bits, or refused naming the number as written.
qint64 WholeNumber(TProperty property, double number)
{
    // 2^63, the first double beyond the 64-bit integers.
    constexpr double Beyond = 9223372036854775808.0;
    // The shortest text that reads back as the same double, so 0.1 is reported as 0.1 and not with
    // a tail of rounding digits. It is made before the tests because both messages use it.
    const QString written = QString::number(number, 'g', QLocale::FloatingPointShortest);
    // Written as a negated test so that a NaN, for which both comparisons are false, is refused
    // along with the infinities. -2^63 itself passes since a qint64 can hold it, while 2^63 does
    // not. This must come before the cast below, which is undefined for a double outside the
    // range.
    if (!(number >= -Beyond && number < Beyond))
        Refuse(property, written);
    // Truncation changes a number only if it has a fraction: 2.5 becomes 2 and is refused, while
    // -3.0 stays as it is and passes.
    if (number != std::trunc(number))
        throw ERangeError(QStringLiteral("%1: %2 is not a whole number")
                              .arg(QLatin1String(Describe(property).Name), written)
                              .toStdString());
    // Exact by now: the number is whole and fits 64 bits.
    return qint64(number);
}

// Converts a written value to the setter's parameter type T, or throws ERangeError naming the
// property. It checks that the value fits the type, not the property's own range: 300 for Spacing
// passes through here as an int, and the refusal is left to the setter. There is no branch for the
// byte types, which is why T must come from the setter and not from the getter.
template <typename T> T FromVariant(TProperty property, const QVariant &value)
{
    bool ok = true;
    if constexpr (std::is_same_v<T, int>) {
        // Read as 64 bits first, so that 3000000000 is seen whole and refused by the INT_MAX test
        // below instead of being cut to an int unnoticed.
        const qint64 number = value.toLongLong(&ok);
        if (!ok)
            RefuseType(property, value, "a whole number");
        if (number < INT_MIN || number > INT_MAX)
            Refuse(property, QString::number(number));
        return int(number);
    } else if constexpr (std::is_same_v<T, qint64>) {
        // Doubles are taken out before the general conversion, so that a fraction or a number
        // beyond 64 bits is refused with its own message and not turned into some nearby integer.
        if (value.metaType() == QMetaType::fromType<double>())
            return WholeNumber(property, value.toDouble());
        // What remains are the integer types and whatever else QVariant turns into a whole number,
        // such as the text "12".
        const qint64 number = value.toLongLong(&ok);
        if (!ok)
            RefuseType(property, value, "a whole number");
        return number;
    } else if constexpr (std::is_same_v<T, double>) {
        const double number = value.toDouble(&ok);
        if (!ok)
            RefuseType(property, value, "a number");
        return number;
    } else if constexpr (std::is_same_v<T, bool>) {
        // No refusal here: QVariant gives false for a value it cannot convert. Of texts, the empty
        // one, "0" and "false" read as false and others as true.
        return value.toBool();
    } else if constexpr (std::is_same_v<T, QString>) {
        // QVariant's own conversion again, without a refusal: a number becomes its digits, and a
        // type with no text form becomes an empty string.
        return value.toString();
    } else if constexpr (std::is_same_v<T, TColor>) {
        // A TColor is passed on untouched, system colours included. It is tested first because
        // going through QColor or a number is for callers that have no TColor to give.
        if (value.metaType() == QMetaType::fromType<TColor>())
            return value.value<TColor>();
        if (value.metaType() == QMetaType::fromType<QColor>())
            return OpaqueColor(property, value.value<QColor>());
        // The last resort is a bare number, handed to TColor as it is. A colour's name given as
        // text does not convert and ends in the refusal below.
        const uint number = value.toUInt(&ok);
        if (!ok)
            RefuseType(property, value, "a colour");
        return TColor(number);
    } else {
        static_assert(std::is_enum_v<T>);
        // Text is looked up as a member's name and not parsed as a number, so the text "1" is
        // refused while the integer 1 goes to the numeric branch below.
        if (value.metaType() == QMetaType::fromType<QString>()) {
            // The meta-object wants a C string. The temporary Latin-1 array lives until the end of
            // this statement, which is long enough for the lookup.
            const int number = QMetaEnum::fromType<T>().keyToValue(value.toString().toLatin1().constData(), &ok);
            if (!ok)
                RefuseType(property, value, "a name of the enumeration");
            return T(number);
        }
        const int number = value.toInt(&ok);
        if (!ok)
            RefuseType(property, value, "a member of the enumeration");
        // The number is not compared with the members here. One that names none still reaches the
        // setter, and IgnoredValue() is what words the message about it.
        return T(number);
    }
}

// The reading function stored in a description. Each getter gets its own instance, so the stored
// pointer needs no further context than the engine.
template <auto Getter> QVariant ReadValue(const E &engine)
{
    using T = typename TGetterTraits<decltype(Getter)>::Value;
    // Bytes are handed out as int, to agree with their Integer kind and with the int their setters
    // take. Otherwise the variant would hold a character type.
    if constexpr (std::is_same_v<T, quint8> || std::is_same_v<T, qint8>)
        return QVariant(int((engine.*Getter)()));
    else
        return QVariant::fromValue((engine.*Getter)());
}

// The writing function stored in a description. The value is converted before the setter is
// called, so a refusal in FromVariant() leaves the engine untouched. Errors thrown here or by the
// setter go on to the caller; WriteTelling() turns them into text.
template <TProperty Id, auto Getter, auto Setter> void WriteValue(E &engine, const QVariant &value)
{
    using T = typename TSetterTraits<decltype(Setter)>::Value;
    if constexpr (std::is_same_v<T, TColor>) {
        // The colour a property reads as, written back, leaves it as it
        // is: a system colour stays one.
        const TColor current = (engine.*Getter)();
        // Compares what was written with what the current colour looks like under the engine's
        // palette. Without this, a form that reads clBtnFace as a QColor and writes it back would
        // fix it to today's shade, and it would no longer follow the palette.
        if (value.metaType() == QMetaType::fromType<QColor>()
            && value.value<QColor>() == current.ToQColor(engine.Palette())) {
            (engine.*Setter)(current);
            // The setter has had the TColor itself; going on would write the plain colour over it.
            return;
        }
    }
    (engine.*Setter)(FromVariant<T>(Id, value));
}

// The type's name in the namespace, as moc and sip need it in signals.
template <typename T> QByteArray EnumerationName()
{
    // Needs the enumeration to be registered with Qt's meta-object system; fromType() does not
    // compile for one that is not.
    const QMetaEnum names = QMetaEnum::fromType<T>();
    return QByteArray(names.scope()) + "::" + names.enumName();
}

// Builds one table entry from a getter and, unless the property is read-only, a setter. Kind, type
// spellings and the access functions all follow from the member pointers, so an entry cannot
// disagree with the engine's signatures; only names, range, flags and text are given by hand.
template <TProperty Id, auto Getter, auto Setter = nullptr>
TPropertyDescription Property(const char *name, const char *qmlName, TValueRange range, quint8 flags, const char *doc)
{
    using T = typename TGetterTraits<decltype(Getter)>::Value;
    constexpr TTypeFacts facts = FactsOf<T>();
    // Filled by position, so the order here must follow the members of TPropertyDescription. The
    // empty braces are Names, which only an enumeration fills in below.
    TPropertyDescription description { Id, name, qmlName, facts.Kind, range, flags, facts.Getter, facts.Setter, {}, doc,
        &ReadValue<Getter>, nullptr };
    if constexpr (std::is_enum_v<T>) {
        // Kept for the life of the program: the descriptions are.
        static const QByteArray spelled = EnumerationName<T>();
        // Points into the static array above, which is not changed after it is made, so the
        // pointer stays good when the description is copied into the table.
        description.GetterType = spelled.constData();
        // Getter and setter share one spelling, as an enumeration is passed by value both ways.
        description.SetterType = spelled.constData();
        description.Names = QMetaEnum::fromType<T>();
    }
    // Properties declared without a setter, namely DigitWidth, DigitHeight and Overflow, keep a
    // null Write. Code that writes through a description must be sure it has a writer.
    if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>)
        description.Write = &WriteValue<Id, Getter, Setter>;
    return description;
}

constexpr quint8 Notifies = pfNotifies;
// The bounds are kept as qint64, the width in which InRange() compares, so a value too large for
// the setting is compared as it is and not after wrapping.
constexpr qint64 ByteMax = std::numeric_limits<quint8>::max();
constexpr qint64 SignedByteMin = std::numeric_limits<qint8>::min();
constexpr qint64 SignedByteMax = std::numeric_limits<qint8>::max();
constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();
// The most negative 64-bit value has no magnitude of 64 bits.
constexpr qint64 Int64ShownMin = -Int64Max;
// Shared by Spacing, Gap, SegWidth and BlinkDigit: 0 to 255, with anything else refused.
constexpr TValueRange Byte = Refused(0, ByteMax);
// Every colour but clNone, which an invalid QColor gives.
constexpr TValueRange Colour { 0, 0, TBeyondRange::Refused };

// Lists the entries in the order of TProperty's members, because Describe() uses the member's
// number as an index. A new property goes in at the same place here as in the enumeration; put
// elsewhere, it would make later properties answer with their neighbour's description.
std::vector<TPropertyDescription> MakeDescriptions()
{
    using P = TProperty;
    return {
        Property<P::BrightColor, &E::BrightColor, &E::SetBrightColor>("BrightColor", "brightColor", Colour, Notifies,
            "The colour of lit segments and indicators, clRed by default. Repaints."),
        Property<P::DimColor, &E::DimColor, &E::SetDimColor>("DimColor", "dimColor", Colour, Notifies,
            "The colour of unlit segments and indicators, $00000020 by default. Repaints."),
        Property<P::BackColor, &E::BackColor, &E::SetBackColor>("BackColor", "backColor", Colour, Notifies,
            "The background inside and behind the frame, clBlack by default. Repaints."),
        Property<P::Spacing, &E::Spacing, &E::SetSpacing>("Spacing", "spacing", Byte, Notifies,
            "Pixels between digit cells, 0 to 255, 2 by default; others throw ERangeError. Lays out."),
        Property<P::Gap, &E::Gap, &E::SetGap>("Gap", "gap", Byte, Notifies,
            "Pixels between neighbouring segments, 0 to 255, 2 by default; as Spacing()."),
        Property<P::SegWidth, &E::SegWidth, &E::SetSegWidth>("SegWidth", "segWidth", Byte, Notifies,
            "Segment thickness in pixels, 0 to 255, 4 by default; as Spacing()."),
        Property<P::VertSegLength, &E::VertSegLength, &E::SetVertSegLength>("VertSegLength", "vertSegLength", {},
            Notifies | pfManualLayout | pfAlwaysActs,
            "The length of the vertical segments B, C, E and F in pixels.\n\n"
            "Computed by the layout while AutoLayout is true, when writes are ignored. Otherwise a write always "
            "acts: stores the length in the shape's form and lays out."),
        Property<P::HorzSegLength, &E::HorzSegLength, &E::SetHorzSegLength>("HorzSegLength", "horzSegLength", {},
            Notifies | pfManualLayout | pfAlwaysActs,
            "The length of the horizontal segments A, D and G; as VertSegLength()."),
        Property<P::SegShape, &E::SegShape, &E::SetSegShape>("SegShape", "segShape", {}, Notifies,
            "The segments' shape, ssRectangle by default. Lays out.\n\n"
            "While AutoLayout is false a change converts the stored segment lengths to the new shape, so that the "
            "published lengths stay about the same."),
        Property<P::DigitCount, &E::DigitCount, &E::SetDigitCount>("DigitCount", "digitCount",
            Ignored(1, MaxDigitCount), Notifies,
            "The number of digits, 1 to 24, 4 by default; other values are ignored. Lays out.\n\n"
            "Digits are added or removed at the right end; the remaining digits keep what they show."),
        Property<P::ShowDecimal, &E::ShowDecimal, &E::SetShowDecimal>("ShowDecimal", "showDecimal", {},
            Notifies | pfAlwaysActs,
            "Draws and makes room for the decimal points, false by default. Lays out.\n\n"
            "Always acts: true places the point again for DecimalAt."),
        Property<P::ShowColon, &E::ShowColon, &E::SetShowColon>(
            "ShowColon", "showColon", {}, Notifies, "Draws and makes room for the colons, false by default. Lays out."),
        Property<P::DecimalAt, &E::DecimalAt, &E::SetDecimalAt>("DecimalAt", "decimalAt",
            Refused(SignedByteMin, SignedByteMax), Notifies | pfAlwaysActs,
            "The number of digits right of the decimal point, counted from the right end; -1 by default.\n\n"
            "A negative value, or DigitCount and above, shows no point; values outside -128 to 127 throw "
            "ERangeError. Always acts: moves the point and repaints."),
        Property<P::DecimalShape, &E::DecimalShape, &E::SetDecimalShape>("DecimalShape", "decimalShape", {}, Notifies,
            "The shape of the decimal point, dsCircle by default. Repaints."),
        Property<P::ColonShape, &E::ColonShape, &E::SetColonShape>(
            "ColonShape", "colonShape", {}, Notifies, "The shape of the colon's dots, dsCircle by default. Repaints."),
        Property<P::AutoLayout, &E::AutoLayout, &E::SetAutoLayout>("AutoLayout", "autoLayout", {}, Notifies,
            "True (the default) sizes the digits from the control's size; false keeps the segment lengths.\n\n"
            "Switching to true lays out. In automatic layout a control too small for its digits grows."),
        Property<P::TopMargin, &E::TopMargin, &E::SetTopMargin>("TopMargin", "topMargin", {}, Notifies,
            "The margin above the digits, where the top indicator strip lies; 2 by default. Places the strips and "
            "lays out."),
        Property<P::LeftMargin, &E::LeftMargin, &E::SetLeftMargin>(
            "LeftMargin", "leftMargin", {}, Notifies, "The margin left of the digits; as TopMargin()."),
        Property<P::BottomMargin, &E::BottomMargin, &E::SetBottomMargin>(
            "BottomMargin", "bottomMargin", {}, Notifies, "The margin below the digits; as TopMargin()."),
        Property<P::RightMargin, &E::RightMargin, &E::SetRightMargin>(
            "RightMargin", "rightMargin", {}, Notifies, "The margin right of the digits; as TopMargin()."),
        Property<P::DigitWidth, &E::DigitWidth>(
            "DigitWidth", "digitWidth", {}, Notifies, "One digit cell's width from the last layout; 0 before it."),
        Property<P::DigitHeight, &E::DigitHeight>(
            "DigitHeight", "digitHeight", {}, Notifies, "One digit cell's height from the last layout; 0 before it."),
        Property<P::AsInteger, &E::AsInteger, &E::SetAsInteger>("AsInteger", "asInteger",
            Refused(Int64ShownMin, Int64Max, TRefusal::IntOverflow), Notifies | pfAlwaysActs | pfShowsValue,
            "The integer shown, right-aligned, 0 by default.\n\n"
            "Leading zeros are blanked while LeadingZeroBlank is true, and the sign is placed by PolarityDisplay. "
            "Always acts. The most negative 64-bit value throws EIntOverflow and leaves the display as it was."),
        Property<P::AsFloat, &E::AsFloat, &E::SetAsFloat>("AsFloat", "asFloat",
            { 0, 0, TBeyondRange::Refused, TRefusal::InvalidOp }, Notifies | pfAlwaysActs | pfShowsValue,
            "A number shown with the decimal point where it keeps the most digits, 0.0 by default.\n\n"
            "Sets DecimalAt and ShowDecimal. Always acts. A value whose shown digits cannot be truncated into 64 "
            "bits (an infinity, a NaN) throws EInvalidOp and leaves the display as it was."),
        Property<P::AsFixed, &E::AsFixed, &E::SetAsFixed>("AsFixed", "asFixed",
            { 0, 0, TBeyondRange::Refused, TRefusal::InvalidOp }, Notifies | pfAlwaysActs | pfShowsValue,
            "A number shown with DecimalAt digits after the point (0 when DecimalAt is negative).\n\n"
            "Shares its value with AsFloat. Always acts; throws as AsFloat."),
        Property<P::AsString, &E::AsString, &E::SetAsString>("AsString", "asString", {},
            Notifies | pfAlwaysActs | pfShowsValue,
            "A text shown one character a digit from the left, padded with blanks on the left to DigitCount "
            "characters.\n\n"
            "Characters outside Latin-1 show as '?'. Always acts."),
        Property<P::PolarityDisplay, &E::PolarityDisplay, &E::SetPolarityDisplay>("PolarityDisplay", "polarityDisplay",
            {}, Notifies,
            "Where the sign goes, pdPolarity by default. Lays out.\n\n"
            "pdJustified also turns LeadingZeroBlank on. The digits are not rewritten: the change shows with the "
            "next value write."),
        Property<P::LeadingZeroBlank, &E::LeadingZeroBlank, &E::SetLeadingZeroBlank>("LeadingZeroBlank",
            "leadingZeroBlank", {}, Notifies,
            "Blanks leading zeros from the next value write on; false by default. Stores only."),
        Property<P::BevelInnerStyle, &E::BevelInnerStyle, &E::SetBevelInnerStyle>("BevelInnerStyle", "bevelInnerStyle",
            {}, Notifies,
            "The style of the inner bevel, bvLowered by default. Repaints.\n\n"
            "The digits' sizes and click rectangles follow a bevel turned on or off at the next layout."),
        Property<P::BevelInnerWidth, &E::BevelInnerWidth, &E::SetBevelInnerWidth>("BevelInnerWidth", "bevelInnerWidth",
            {}, Notifies, "The inner bevel's width in pixels, 2 by default. Places the strips and lays out."),
        Property<P::BevelOuterStyle, &E::BevelOuterStyle, &E::SetBevelOuterStyle>("BevelOuterStyle", "bevelOuterStyle",
            {}, Notifies, "The style of the outer bevel, bvRaised by default; as BevelInnerStyle()."),
        Property<P::BevelOuterWidth, &E::BevelOuterWidth, &E::SetBevelOuterWidth>("BevelOuterWidth", "bevelOuterWidth",
            {}, Notifies, "The outer bevel's width in pixels, 2 by default; as BevelInnerWidth()."),
        Property<P::BevelLightColor, &E::BevelLightColor, &E::SetBevelLightColor>("BevelLightColor", "bevelLightColor",
            Colour, Notifies, "The lit side of the bevels, clBtnHighlight by default. Repaints."),
        Property<P::BevelShadowColor, &E::BevelShadowColor, &E::SetBevelShadowColor>("BevelShadowColor",
            "bevelShadowColor", Colour, Notifies, "The shaded side of the bevels, clBtnShadow by default. Repaints."),
        Property<P::BevelColor, &E::BevelColor, &E::SetBevelColor>("BevelColor", "bevelColor", Colour, Notifies,
            "The colour of a bvSpace bevel, clBtnFace by default. Repaints."),
        Property<P::BorderWidth, &E::BorderWidth, &E::SetBorderWidth>("BorderWidth", "borderWidth", {}, Notifies,
            "The border's width in pixels, 2 by default. Places the strips and lays out."),
        Property<P::BorderColor, &E::BorderColor, &E::SetBorderColor>(
            "BorderColor", "borderColor", Colour, Notifies, "The border's colour, clBtnFace by default. Repaints."),
        Property<P::Slant, &E::Slant, &E::SetSlant>("Slant", "slant", Folded(-90, 90), Notifies,
            "The lean of the digits in degrees, 0 by default. Lays out.\n\n"
            "Folded into -90 to 90 through the sine (100 stores 80). Positive values shift the bottoms right, "
            "negative ones the tops."),
        Property<P::AALevel, &E::AALevel, &E::SetAALevel>("AALevel", "aaLevel", Capped(0, MaxAALevel), Notifies,
            "The supersampling factor 1 to 5, 1 by default. Repaints.\n\n"
            "The picture is what drawing at this factor times the control's size and averaging every block of "
            "factor x factor pixels gives. Paint handlers draw on that larger canvas; without them the control "
            "draws the same picture, pixel for pixel, at the screen's resolution, and keeps no larger canvas.\n\n"
            "Values above 5 store 5; 0 is stored and draws like 1; a negative value throws ERangeError.\n\n"
            "\\sa DrawScale()"),
        Property<P::BlinkSingle, &E::BlinkSingle, &E::SetBlinkSingle>("BlinkSingle", "blinkSingle", {}, Notifies,
            "Blinks the digit BlinkDigit: it turns all dim every other timer tick. False by default.\n\n"
            "Starts or stops BlinkTimer and repaints."),
        Property<P::BlinkDigit, &E::BlinkDigit, &E::SetBlinkDigit>("BlinkDigit", "blinkDigit", Byte, Notifies,
            "The digit that blinks, 0 (the leftmost) by default; 0 to 255, others throw ERangeError. Repaints."),
        Property<P::DigitKind, &E::DigitKind, &E::SetDigitKind>("DigitKind", "digitKind", {}, Notifies,
            "The segments of every digit cell: dk7Segment by default, dk14Segment or dk16Segment for letters.\n\n"
            "The cell keeps its size. What the digits show stays: a character, figure or sign is drawn in the new "
            "kind's segments; flags of segments the new kind lacks go off. AsString shows letters with the kind's "
            "character table; the number writers show figures and the sign as on seven segments. Lays out and "
            "repaints; a value that names no kind is ignored.\n\n"
            "\\sa Quorvel::TQuorvelDigit::SegmentOn()"),
        Property<P::Radix, &E::Radix, &E::SetRadix>("Radix", "radix", {}, Notifies,
            "The base AsInteger is shown in: rxDecimal by default, rxHexadecimal, rxOctal or rxBinary.\n\n"
            "The number is shown as sign and magnitude, as in decimal, with the same leading-zero blanking and "
            "sign placement; hexadecimal figures above 9 read A b C d E F on seven segments and A to F on the "
            "wider kinds. AsFloat and AsFixed stay decimal. When AsInteger wrote the digits last, they show it "
            "again in the new base. A value that names no base is ignored."),
        Property<P::Overflow, &E::Overflow>("Overflow", "overflow", {}, Notifies,
            "True while the value shown lost figures or characters that did not fit DigitCount.\n\n"
            "Set by every write of AsInteger, AsFloat, AsFixed and AsString, and by a Radix or ScrollInterval "
            "write that shows the value again: true when the number had more figures than the digits left for it "
            "(digit 0 goes to a shown sign), when AsFloat kept only the lowest figures of its integer part, or "
            "when a text longer than the digits does not scroll. What the digits show is the same either way.\n\n"
            "\\sa overflowed()"),
        Property<P::ScrollInterval, &E::ScrollInterval, &E::SetScrollInterval>("ScrollInterval", "scrollInterval",
            Refused(0, INT_MAX), Notifies,
            "Milliseconds between the steps of a scrolling text; 0, the default, scrolls nothing.\n\n"
            "While it is above 0 and AsString is longer than DigitCount, the text moves one cell to the left at "
            "each step, holding its first and its last cells' worth for four steps each, then starts over. Only "
            "the digits whose character changes are redrawn. A write of another value stops it. Negative values "
            "throw ERangeError."),
        Property<P::GlowRadius, &E::GlowRadius, &E::SetGlowRadius>("GlowRadius", "glowRadius",
            Refused(0, MaxGlowRadius), Notifies,
            "How far the halo around lit segments reaches, in device-independent pixels; 0, the default, draws "
            "none. Repaints.\n\n"
            "0 to 32; others throw ERangeError. The halo is drawn at the screen's resolution in the colour of the "
            "lit figure it comes from, a digit's own BrightColor where it has one, and adds light over the "
            "background, the frame's inside and the unlit segments, fading to nothing at the radius. Lit segments, "
            "dots and the polarity sign glow; indicators do not. A value write repaints the halo around the digits "
            "it changes.\n\n"
            "\\sa GlowStrength()"),
        Property<P::GlowStrength, &E::GlowStrength, &E::SetGlowStrength>("GlowStrength", "glowStrength",
            Refused(0, MaxGlowStrength), Notifies,
            "How bright the halo is at a lit segment's edge, in percent of the lit colour; 50 by default. "
            "Repaints.\n\n"
            "0 to 100; others throw ERangeError. 0 draws no halo whatever GlowRadius is."),
    };
}

// The one table behind all lookups. It is built on the first call, which C++ makes safe among
// threads, and not changed afterwards, so references and pointers into it hold until the program
// ends.
const std::vector<TPropertyDescription> &Descriptions()
{
    static const std::vector<TPropertyDescription> descriptions = [] {
        std::vector<TPropertyDescription> made = MakeDescriptions();
        // Checks the order Describe() depends on: entry 0 must be the first member of TProperty,
        // and so on. Q_ASSERT does nothing in release builds, so a misplaced entry shows up only
        // in a debug run.
        for (size_t i = 0; i < made.size(); ++i)
            Q_ASSERT(made[i].Id == TProperty(i));
        // Catches entries missing at the end, which the loop above cannot notice because it stops
        // at the last entry present.
        Q_ASSERT(made.size() == PropertyCount);
        return made;
    }();
    return descriptions;
}

} // namespace

// Both ends belong to the range: DigitCount gives "1 to 24".
QString TPropertyDescription::RangeText() const { return QStringLiteral("%1 to %2").arg(Range.Least).arg(Range.Most); }

// Gives, for 300 written to Spacing, "Spacing: 300 is out of range 0 to 255". The name and colon
// must stay in front, since WriteTelling() looks for them in order to swap in another spelling.
QString TPropertyDescription::OutOfRange(const QString &value) const
{
    // The three texts are put in by a single arg() call, so a percent sign inside the value is not
    // mistaken for a further placeholder.
    return QStringLiteral("%1: %2 is out of range %3").arg(QLatin1String(Name), value, RangeText());
}

std::span<const TPropertyDescription> Properties() { return Descriptions(); }

// A plain index without a bounds check: property must be a real member, not a count or a number
// cast to the type.
const TPropertyDescription &Describe(TProperty property) { return Descriptions()[size_t(property)]; }

// Searches the C++ spelling, with case significant: "Spacing" is found, "spacing" is not. An
// unknown name gives null, which the caller has to test for.
const TPropertyDescription *FindProperty(QAnyStringView name)
{
    for (const TPropertyDescription &property : Descriptions())
        if (QAnyStringView::compare(name, QLatin1String(property.Name)) == 0)
            return &property;
    return nullptr;
}

// As FindProperty(), but for the QML spelling. That is stored and not derived from Name, because
// lowering the first letter would not do for all: AALevel is aaLevel in QML.
const TPropertyDescription *FindQmlProperty(QAnyStringView name)
{
    for (const TPropertyDescription &property : Descriptions())
        if (QAnyStringView::compare(name, QLatin1String(property.QmlName)) == 0)
            return &property;
    return nullptr;
}

namespace {

// What the property system says of a value the writer ignores: a number
// beyond a range of ignored values, or a number that names no member.
QString IgnoredValue(const TPropertyDescription &p, const QVariant &value)
{
    bool number = false;
    const qint64 written = value.toLongLong(&number);
    // Text and values that are no number get no message here. For an enumeration, text is a
    // member's name, and FromVariant() refuses an unknown one by itself.
    if (!number || value.metaType() == QMetaType::fromType<QString>())
        return QString();
    // 30 written to DigitCount gives "DigitCount: 30 is out of range 1 to 24 and is ignored".
    // Refused ranges are passed over because their writers throw, and capped or folded ones
    // because a changed value is stored.
    if (p.Range.Beyond == TBeyondRange::Ignored && (written < p.Range.Least || written > p.Range.Most))
        return p.OutOfRange(QString::number(written)) + QStringLiteral(" and is ignored");
    // valueToKey() gives null for a number that belongs to no member.
    if (p.Kind == TValueKind::Enumeration && !p.Names.valueToKey(int(written)))
        return QStringLiteral("%1: %2 names no member of %3 and is ignored")
            .arg(QLatin1String(p.Name))
            .arg(written)
            .arg(QLatin1String(p.Names.enumName()));
    return QString();
}

} // namespace

// Writes a value for callers that want a message in place of an exception. An empty result means
// there is nothing to report; otherwise the text starts with faceName, the caller's spelling of
// the property. The property must have a writer.
QString WriteTelling(TProperty property, TQuorvelEngine &engine, const QVariant &value, const char *faceName)
{
    const TPropertyDescription &p = Describe(property);
    // Worked out beforehand because a writer that ignores a value does so silently: no exception
    // would come to tell of it. The write is still carried out below, so the setter alone decides
    // what happens.
    QString told = IgnoredValue(p, value);
    try {
        p.Write(engine, value);
    } catch (const std::exception &error) {
        // An exception's message replaces the one prepared above, being what really happened. The
        // errors made in this code carry UTF-8 from toStdString(), hence fromUtf8().
        told = QString::fromUtf8(error.what());
    }
    if (told.isEmpty())
        return told;
    // Every message names the property first, as the face spells it.
    const QString name = QLatin1String(p.Name) + QStringLiteral(": ");
    // Only a message that begins with the property's own name loses it; another is kept whole.
    // With faceName "spacing", "Spacing: 300 is out of range 0 to 255" becomes "spacing: 300 is
    // out of range 0 to 255".
    if (told.startsWith(name))
        told.remove(0, name.size());
    return QLatin1String(faceName) + QStringLiteral(": ") + told;
}

// Looks at the two bounds alone, both included, and not at what the property does beyond them: 100
// is out of range for Slant, although its writer folds it to 80.
bool InRange(TProperty property, qint64 value)
{
    const TValueRange &range = Describe(property).Range;
    return value >= range.Least && value <= range.Most;
}

// Gives the value to store, or throws ERangeError. Ranges that are ignored or folded get no
// special treatment: 25 for DigitCount would throw here, so a setter that ignores or folds has to
// deal with such values itself.
int CheckedInRange(TProperty property, qint64 value)
{
    const TValueRange &range = Describe(property).Range;
    // Capping works at the upper end only: 9 for AALevel returns 5, while -1 falls through to the
    // refusal below.
    if (range.Beyond == TBeyondRange::Capped && value > range.Most)
        return int(range.Most);
    if (!InRange(property, value))
        Refuse(property, QString::number(value));
    // The cast keeps the value as long as the property's bounds fit an int, so this function is
    // for settings such as Spacing and not for the 64-bit AsInteger.
    return int(value);
}

} // namespace Quorvel
