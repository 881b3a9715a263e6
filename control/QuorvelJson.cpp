// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/QuorvelJson.h>

#include "QuorvelProperties.h"
#include "QuorvelThemes.h"
#include "Quorvel_p.h"

#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QResizeEvent>
#include <QSet>
#include <QStringList>

#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Quorvel {

namespace {

// ---- Values ----------------------------------------------------------------

// How a value is kept in JSON and which values it may take.
struct TValueType
{
    QMetaType Type;
    QMetaEnum Names; // valid for enumerations and sets, which go by name
    bool Integer = false;
    qint64 Least = 0;
    qint64 Most = 0;
};

struct TIntegerRange
{
    int TypeId;
    qint64 Least;
    qint64 Most;
};

constexpr TIntegerRange IntegerRanges[] = {
    { QMetaType::UChar, 0, UCHAR_MAX },
    { QMetaType::SChar, SCHAR_MIN, SCHAR_MAX },
    { QMetaType::Int, INT_MIN, INT_MAX },
    { QMetaType::UInt, 0, UINT_MAX },
    { QMetaType::LongLong, LLONG_MIN, LLONG_MAX },
};

// The fields of a document that are no property of the display, with the
// values a document may give them.
struct TLimit
{
    const char *Key;
    qint64 Least;
    qint64 Most;
};

constexpr TLimit Limits[] = {
    { "Width", 1, QWIDGETSIZE_MAX },
    { "Height", 1, QWIDGETSIZE_MAX },
    { "Interval", 0, INT_MAX },
};

TValueType ValueType(QMetaType type, QMetaEnum names, const char *key)
{
    TValueType result { type, names };
    for (const TIntegerRange &range : IntegerRanges)
        if (range.TypeId == type.id())
            result = { type, names, true, range.Least, range.Most };
    for (const TLimit &limit : Limits)
        if (qstrcmp(limit.Key, key) == 0) {
            result.Least = limit.Least;
            result.Most = limit.Most;
        }
    return result;
}

template <typename T> struct TIsFlags : std::false_type
{
};
template <typename E> struct TIsFlags<QFlags<E>> : std::true_type
{
};

template <typename Value> TValueType ValueTypeOf(const char *key)
{
    QMetaEnum names;
    if constexpr (std::is_enum_v<Value> || TIsFlags<Value>::value)
        names = QMetaEnum::fromType<Value>();
    return ValueType(QMetaType::fromType<Value>(), names, key);
}

[[noreturn]] void Fail(const QString &key, const QString &problem)
{
    throw EQuorvelFormatError((key + QStringLiteral(": ") + problem).toStdString());
}

// A value as it stands in the document, for messages.
QString Describe(const QJsonValue &value)
{
    if (value.isArray())
        return QStringLiteral("an array");
    if (value.isObject())
        return QStringLiteral("an object");
    const QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

QString NameChoice(const QMetaEnum &names)
{
    QStringList keys;
    for (int i = 0; i < names.keyCount(); ++i)
        keys.append(QString::fromLatin1(names.key(i)));
    if (names.isFlag())
        return QStringLiteral("names from ") + keys.join(QStringLiteral(", ")) + QStringLiteral(" joined by |");
    return QStringLiteral("one of ") + keys.join(QStringLiteral(", "));
}

QVariant Converted(QVariant value, QMetaType type)
{
    value.convert(type);
    return value;
}

QVariant NamesFromJson(const QJsonValue &json, const TValueType &type, const QString &key)
{
    const QByteArray text = json.toString().toUtf8();
    bool ok = json.isString();
    int value = 0;
    // keysToValue refuses the empty text, which is the empty set.
    if (ok && !(type.Names.isFlag() && text.isEmpty()))
        value = type.Names.isFlag() ? type.Names.keysToValue(text.constData(), &ok)
                                    : type.Names.keyToValue(text.constData(), &ok);
    if (!ok)
        Fail(key, QStringLiteral("expected ") + NameChoice(type.Names) + QStringLiteral(", got ") + Describe(json));
    return Converted(value, type.Type);
}

QVariant IntegerFromJson(const QJsonValue &json, const TValueType &type, const QString &key)
{
    const double number = json.toDouble();
    if (!json.isDouble() || number != std::trunc(number))
        Fail(key, QStringLiteral("expected a whole number, got ") + Describe(json));
    const qint64 value = json.toInteger();
    // toInteger gives 0 for a whole number beyond 64 bits.
    if (value < type.Least || value > type.Most || (value == 0 && number != 0))
        Fail(key, QStringLiteral("%1 is out of range %2 to %3").arg(Describe(json)).arg(type.Least).arg(type.Most));
    return Converted(value, type.Type);
}

QVariant FromJson(const QJsonValue &json, const TValueType &type, const QString &key)
{
    if (type.Names.isValid())
        return NamesFromJson(json, type, key);
    if (type.Integer)
        return IntegerFromJson(json, type, key);
    switch (type.Type.id()) {
    case QMetaType::Bool:
        if (!json.isBool())
            Fail(key, QStringLiteral("expected true or false, got ") + Describe(json));
        return json.toBool();
    case QMetaType::Double:
        if (!json.isDouble())
            Fail(key, QStringLiteral("expected a number, got ") + Describe(json));
        return json.toDouble();
    case QMetaType::QString:
        if (!json.isString())
            Fail(key, QStringLiteral("expected a text, got ") + Describe(json));
        return json.toString();
    }
    throw std::logic_error(std::string("no JSON form for the type ") + type.Type.name());
}

QJsonValue ToJson(const QVariant &value, const TValueType &type)
{
    if (type.Names.isValid()) {
        const int number = value.toInt();
        return QString::fromLatin1(
            type.Names.isFlag() ? type.Names.valueToKeys(number) : QByteArray(type.Names.valueToKey(number)));
    }
    if (type.Integer)
        return value.toLongLong();
    switch (type.Type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    }
    throw std::logic_error(std::string("no JSON form for the type ") + type.Type.name());
}

QString ItemKey(const QString &key, int index) { return QStringLiteral("%1[%2]").arg(key).arg(index); }

QString FieldKey(const QString &key, const QString &name)
{
    return key.isEmpty() ? name : key + QLatin1Char('.') + name;
}

QString FieldKey(const QString &key, const char *name) { return FieldKey(key, QString::fromLatin1(name)); }

QJsonObject ObjectFromJson(const QJsonValue &json, const QString &key)
{
    if (!json.isObject())
        Fail(key, QStringLiteral("expected an object, got ") + Describe(json));
    return json.toObject();
}

QJsonArray ArrayFromJson(const QJsonValue &json, const QString &key)
{
    if (!json.isArray())
        Fail(key, QStringLiteral("expected an array, got ") + Describe(json));
    return json.toArray();
}

// ---- Fields of the parts that are not QObjects -----------------------------

template <typename Item> struct TField
{
    const char *Name;
    TValueType Type;
    QVariant (*Read)(const Item &);
    void (*Write)(Item &, const QVariant &);
};

template <typename Item> using TFields = std::span<const TField<Item>>;

template <typename Getter> struct TGetterTraits;
template <typename C, typename R> struct TGetterTraits<R (C::*)() const>
{
    using Item = C;
    using Value = std::remove_cvref_t<R>;
};

template <typename Member> struct TMemberTraits;
template <typename C, typename R> struct TMemberTraits<R C::*>
{
    using Item = C;
    using Value = R;
};

// A field read by a getter and written by a setter.
template <auto Getter, auto Setter> auto AccessorField(const char *name)
{
    using Item = typename TGetterTraits<decltype(Getter)>::Item;
    using Value = typename TGetterTraits<decltype(Getter)>::Value;
    return TField<Item> { name, ValueTypeOf<Value>(name),
        [](const Item &item) { return QVariant::fromValue((item.*Getter)()); },
        [](Item &item, const QVariant &value) { (item.*Setter)(value.value<Value>()); } };
}

// A plain data member.
template <auto Member> auto MemberField(const char *name)
{
    using Item = typename TMemberTraits<decltype(Member)>::Item;
    using Value = typename TMemberTraits<decltype(Member)>::Value;
    return TField<Item> { name, ValueTypeOf<Value>(name),
        [](const Item &item) { return QVariant::fromValue(item.*Member); },
        [](Item &item, const QVariant &value) { item.*Member = value.value<Value>(); } };
}

// Sets the sign state alone. Only the digits' Minus writer sets it without
// showing a value; it also sets G, which is put back.
void ShowSign(TQuorvel &display, bool negative)
{
    TQuorvelDigit *digit = display.Digits()->Items(0);
    const bool g = digit->G();
    digit->SetMinus(negative);
    digit->SetG(g);
}

// The control's own state that the drawing reads.
TFields<TQuorvel> ControlFields()
{
    static const std::array<TField<TQuorvel>, 3> fields { {
        { "Width", ValueTypeOf<int>("Width"), [](const TQuorvel &display) { return QVariant(display.width()); },
            [](TQuorvel &display, const QVariant &value) { display.resize(value.toInt(), display.height()); } },
        { "Height", ValueTypeOf<int>("Height"), [](const TQuorvel &display) { return QVariant(display.height()); },
            [](TQuorvel &display, const QVariant &value) { display.resize(display.width(), value.toInt()); } },
        { "Enabled", ValueTypeOf<bool>("Enabled"),
            [](const TQuorvel &display) { return QVariant(display.isEnabled()); },
            [](TQuorvel &display, const QVariant &value) { display.setEnabled(value.toBool()); } },
    } };
    return fields;
}

TFields<TQuorvel> SignFields()
{
    static const std::array<TField<TQuorvel>, 1> fields { {
        { "Negative", ValueTypeOf<bool>("Negative"),
            [](const TQuorvel &display) { return QVariant(display.Negative()); },
            [](TQuorvel &display, const QVariant &value) { ShowSign(display, value.toBool()); } },
    } };
    return fields;
}

// A flag that only the wider digit kinds have.
template <int Flag> TField<TQuorvelDigit> FlagField(const char *name)
{
    return { name, ValueTypeOf<bool>(name), [](const TQuorvelDigit &digit) { return QVariant(digit.SegmentOn(Flag)); },
        [](TQuorvelDigit &digit, const QVariant &value) { digit.SetSegmentOn(Flag, value.toBool()); } };
}

// A digit's own colour of its lit or unlit figures, as its number.
template <bool Bright> TField<TQuorvelDigit> ColorField(const char *name)
{
    return { name, ValueTypeOf<uint>(name),
        [](const TQuorvelDigit &digit) { return QVariant(uint((Bright ? digit.BrightColor() : digit.DimColor()).Value())); },
        [](TQuorvelDigit &digit, const QVariant &value) {
            if constexpr (Bright)
                digit.SetBrightColor(value.toUInt());
            else
                digit.SetDimColor(value.toUInt());
        } };
}

// The flags of the digit kind, in the order of their indices, and the
// digit's own colours.
TFields<TQuorvelDigit> DigitFields(TDigitKind kind)
{
    static const std::array flags {
        AccessorField<&TQuorvelDigit::A, &TQuorvelDigit::SetA>("A"),
        AccessorField<&TQuorvelDigit::B, &TQuorvelDigit::SetB>("B"),
        AccessorField<&TQuorvelDigit::C, &TQuorvelDigit::SetC>("C"),
        AccessorField<&TQuorvelDigit::D, &TQuorvelDigit::SetD>("D"),
        AccessorField<&TQuorvelDigit::E, &TQuorvelDigit::SetE>("E"),
        AccessorField<&TQuorvelDigit::F, &TQuorvelDigit::SetF>("F"),
        AccessorField<&TQuorvelDigit::G, &TQuorvelDigit::SetG>("G"),
        AccessorField<&TQuorvelDigit::Decimal, &TQuorvelDigit::SetDecimal>("Decimal"),
        AccessorField<&TQuorvelDigit::Colon, &TQuorvelDigit::SetColon>("Colon"),
        FlagField<segG2>("G2"),
        FlagField<segH>("H"),
        FlagField<segI>("I"),
        FlagField<segJ>("J"),
        FlagField<segK>("K"),
        FlagField<segL>("L"),
        FlagField<segM>("M"),
        FlagField<segA2>("A2"),
        FlagField<segD2>("D2"),
    };
    static_assert(flags.size() == MaxFlagCount);
    static const std::array<std::vector<TField<TQuorvelDigit>>, DigitKindCount> kinds = [] {
        std::array<std::vector<TField<TQuorvelDigit>>, DigitKindCount> fields;
        for (int k = 0; k < DigitKindCount; ++k) {
            fields[size_t(k)].assign(flags.begin(), flags.begin() + FlagCountOf(TDigitKind(k)));
            fields[size_t(k)].push_back(ColorField<true>("BrightColor"));
            fields[size_t(k)].push_back(ColorField<false>("DimColor"));
        }
        return fields;
    }();
    return kinds[size_t(kind)];
}

TFields<TLEDIndicator> IndicatorFields()
{
    static const std::array fields {
        AccessorField<&TLEDIndicator::Caption, &TLEDIndicator::SetCaption>("Caption"),
        AccessorField<&TLEDIndicator::Placement, &TLEDIndicator::SetPlacement>("Placement"),
        AccessorField<&TLEDIndicator::Position, &TLEDIndicator::SetPosition>("Position"),
        AccessorField<&TLEDIndicator::FontName, &TLEDIndicator::SetFontName>("FontName"),
        AccessorField<&TLEDIndicator::FontSize, &TLEDIndicator::SetFontSize>("FontSize"),
        AccessorField<&TLEDIndicator::FontPitch, &TLEDIndicator::SetFontPitch>("FontPitch"),
        AccessorField<&TLEDIndicator::FontCharset, &TLEDIndicator::SetFontCharset>("FontCharset"),
        AccessorField<&TLEDIndicator::FontStyle, &TLEDIndicator::SetFontStyle>("FontStyle"),
        AccessorField<&TLEDIndicator::Value, &TLEDIndicator::SetValue>("Value"),
    };
    return fields;
}

TFields<TLEDIndicatorCell> StripFields()
{
    static const std::array fields {
        MemberField<&TLEDIndicatorCell::LeftMargin>("LeftMargin"),
        MemberField<&TLEDIndicatorCell::TopMargin>("TopMargin"),
        MemberField<&TLEDIndicatorCell::RightMargin>("RightMargin"),
        MemberField<&TLEDIndicatorCell::BottomMargin>("BottomMargin"),
        MemberField<&TLEDIndicatorCell::Count>("Count"),
    };
    return fields;
}

TFields<QTimer> TimerFields()
{
    static const std::array fields {
        AccessorField<&QTimer::interval, static_cast<void (QTimer::*)(int)>(&QTimer::setInterval)>("Interval"),
    };
    return fields;
}

template <typename Item> const TField<Item> *FindField(TFields<Item> fields, const QString &name)
{
    for (const TField<Item> &field : fields)
        if (name == QLatin1String(field.Name))
            return &field;
    return nullptr;
}

template <typename Item> void SaveFields(const Item &item, TFields<Item> fields, QJsonObject &object)
{
    for (const TField<Item> &field : fields)
        object.insert(QLatin1String(field.Name), ToJson(field.Read(item), field.Type));
}

template <typename Item> QJsonObject SaveObject(const Item &item, TFields<Item> fields)
{
    QJsonObject object;
    SaveFields(item, fields, object);
    return object;
}

// Writes the fields present in object, in the order of the table.
template <typename Item>
void LoadFields(Item &item, const QJsonObject &object, TFields<Item> fields, const QString &key)
{
    for (const TField<Item> &field : fields) {
        const QJsonValue json = object.value(QLatin1String(field.Name));
        if (!json.isUndefined())
            field.Write(item, FromJson(json, field.Type, FieldKey(key, field.Name)));
    }
}

template <typename Item> void LoadObject(Item &item, const QJsonValue &json, TFields<Item> fields, const QString &key)
{
    const QJsonObject object = ObjectFromJson(json, key);
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!FindField(fields, it.key()))
            Fail(key + QLatin1Char('.') + it.key(), QStringLiteral("unknown key"));
    LoadFields(item, object, fields, key);
}

// ---- Parts reached through pointer properties --------------------------------

QJsonValue SaveDigits(const TQuorvel &display, const QVariant &part)
{
    const TQuorvelDigits &digits = *part.value<TQuorvelDigits *>();
    QJsonArray array;
    for (int i = 0; i < digits.Count(); ++i)
        array.append(SaveObject<TQuorvelDigit>(*digits.Items(i), DigitFields(display.DigitKind())));
    return array;
}

void LoadDigits(const TQuorvel &display, const QVariant &part, const QJsonValue &json, const QString &key)
{
    TQuorvelDigits &digits = *part.value<TQuorvelDigits *>();
    const QJsonArray array = ArrayFromJson(json, key);
    if (array.size() != digits.Count())
        Fail(key, QStringLiteral("expected %1 entries, one per digit, got %2").arg(digits.Count()).arg(array.size()));
    for (int i = 0; i < digits.Count(); ++i)
        LoadObject<TQuorvelDigit>(*digits.Items(i), array.at(i), DigitFields(display.DigitKind()), ItemKey(key, i));
}

QJsonValue SaveIndicators(const TQuorvel &, const QVariant &part)
{
    const TLEDIndicators &indicators = *part.value<TLEDIndicators *>();
    QJsonArray array;
    for (int i = 0; i < indicators.Count(); ++i)
        array.append(SaveObject<TLEDIndicator>(*indicators.Items(i), IndicatorFields()));
    return array;
}

void LoadIndicators(const TQuorvel &, const QVariant &part, const QJsonValue &json, const QString &key)
{
    TLEDIndicators &indicators = *part.value<TLEDIndicators *>();
    const QJsonArray array = ArrayFromJson(json, key);
    if (array.size() > MaxDocumentIndicators)
        Fail(key,
            QStringLiteral("%1 entries, more than the %2 a document may hold")
                .arg(array.size())
                .arg(MaxDocumentIndicators));
    indicators.Clear();
    for (int i = 0; i < array.size(); ++i)
        LoadObject<TLEDIndicator>(*indicators.Add(), array.at(i), IndicatorFields(), ItemKey(key, i));
}

QJsonValue SaveStrip(const TQuorvel &, const QVariant &part)
{
    return SaveObject<TLEDIndicatorCell>(*part.value<TLEDIndicatorCell *>(), StripFields());
}

void LoadStrip(const TQuorvel &, const QVariant &part, const QJsonValue &json, const QString &key)
{
    LoadObject<TLEDIndicatorCell>(*part.value<TLEDIndicatorCell *>(), json, StripFields(), key);
}

QJsonValue SaveTimer(const TQuorvel &, const QVariant &part)
{
    return SaveObject<QTimer>(*part.value<QTimer *>(), TimerFields());
}

void LoadTimer(const TQuorvel &, const QVariant &part, const QJsonValue &json, const QString &key)
{
    LoadObject<QTimer>(*part.value<QTimer *>(), json, TimerFields(), key);
}

// How the part behind a pointer property of the given type is kept.
struct TPart
{
    QMetaType Type;
    QJsonValue (*Save)(const TQuorvel &display, const QVariant &part);
    void (*Load)(const TQuorvel &display, const QVariant &part, const QJsonValue &json, const QString &key);
};

const TPart Parts[] = {
    { QMetaType::fromType<TQuorvelDigits *>(), SaveDigits, LoadDigits },
    { QMetaType::fromType<TLEDIndicators *>(), SaveIndicators, LoadIndicators },
    { QMetaType::fromType<TLEDIndicatorCell *>(), SaveStrip, LoadStrip },
    { QMetaType::fromType<QTimer *>(), SaveTimer, LoadTimer },
};

const TPart *PartOf(const QMetaProperty &property)
{
    for (const TPart &part : Parts)
        if (part.Type == property.metaType())
            return &part;
    return nullptr;
}

// ---- Properties ------------------------------------------------------------

TQuorvelEngine &EngineOf(TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }
const TQuorvelEngine &EngineOf(const TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

// The properties TQuorvel declares, in declaration order.
QList<QMetaProperty> OwnProperties()
{
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    QList<QMetaProperty> properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties.append(meta.property(i));
    return properties;
}

// How a document keeps a property: colours as their numbers, enumerations
// by name. A value beyond the range that the writer ignores, caps or refuses
// is refused, so that a document gets an error instead of a display that
// silently differs from it.
TValueType PropertyType(const TPropertyDescription &property)
{
    const TValueRange &range = property.Range;
    const bool limited = range.Beyond != TBeyondRange::Stored && range.Beyond != TBeyondRange::Folded;
    switch (property.Kind) {
    case TValueKind::Boolean:
        return ValueTypeOf<bool>(property.Name);
    case TValueKind::Integer:
    case TValueKind::Int64: {
        TValueType type = property.Kind == TValueKind::Integer ? ValueTypeOf<int>(property.Name)
                                                               : ValueTypeOf<qint64>(property.Name);
        if (limited) {
            type.Least = range.Least;
            type.Most = range.Most;
        }
        return type;
    }
    case TValueKind::Double:
        return ValueTypeOf<double>(property.Name);
    case TValueKind::Text:
        return ValueTypeOf<QString>(property.Name);
    case TValueKind::Color:
        return ValueTypeOf<uint>(property.Name);
    case TValueKind::Enumeration:
        return ValueType(QMetaType::fromType<int>(), property.Names, property.Name);
    }
    throw std::logic_error(std::string("no document form for the property ") + property.Name);
}

// The property's value as a document gives it.
QVariant DocumentValue(const TPropertyDescription &property, const TQuorvel &display)
{
    const QVariant value = property.Read(EngineOf(display));
    if (property.Kind == TValueKind::Color)
        return uint(value.value<TColor>().Value());
    if (property.Kind == TValueKind::Enumeration)
        return value.toInt();
    return value;
}

void WriteProperty(TQuorvel &display, const TPropertyDescription &property, const QVariant &value)
{
    // The writers refuse what they cannot show, leaving the display as it
    // was.
    try {
        property.Write(EngineOf(display), value);
    } catch (const std::exception &error) {
        Fail(QLatin1String(property.Name),
            QStringLiteral("the display cannot show %1 (%2)")
                .arg(value.toString(), QString::fromStdString(error.what())));
    }
}

// The first pass writes in the order of the descriptions. A writer may change
// a property described before it (AsFloat moves DecimalAt and turns
// ShowDecimal on) or ignore a value until a later property is written (the
// segment lengths wait for AutoLayout False), so the second pass writes again
// what still differs. A write that would not change the value is skipped;
// this also keeps AsFixed from acting once more after AsFloat, whose value it
// shares, with a DecimalAt it may not fit.
constexpr int PropertyPasses = 2;

void LoadProperties(TQuorvel &display, const QJsonObject &document)
{
    for (int pass = 0; pass < PropertyPasses; ++pass)
        for (const TPropertyDescription &property : Properties()) {
            const QJsonValue json = document.value(QLatin1String(property.Name));
            if (json.isUndefined() || !property.Writable())
                continue;
            const QVariant value = FromJson(json, PropertyType(property), QLatin1String(property.Name));
            if (DocumentValue(property, display) != value)
                WriteProperty(display, property, value);
        }
}

void LoadParts(TQuorvel &display, const QJsonObject &document)
{
    for (const QMetaProperty &property : OwnProperties()) {
        const QJsonValue json = document.value(QLatin1String(property.name()));
        if (const TPart *part = PartOf(property); part && !json.isUndefined())
            part->Load(display, property.read(&display), json, QLatin1String(property.name()));
    }
}

// ---- Limits ----------------------------------------------------------------

// As much of an outsized key as a message quotes.
constexpr qsizetype QuotedKeyLength = 40;

// Checked before anything is written, so that no writer meets an outsized
// text and no message quotes one: the rest of the loader then sees only
// documents of a saved display's shape and size.
void CheckLimits(const QJsonValue &json, const QString &key, int depth)
{
    if (json.isString() && json.toString().size() > MaxDocumentTextLength)
        Fail(key,
            QStringLiteral("a text of %1 characters, more than the %2 a document may hold")
                .arg(json.toString().size())
                .arg(MaxDocumentTextLength));
    if (!json.isArray() && !json.isObject())
        return;
    if (depth > MaxDocumentDepth)
        Fail(key, QStringLiteral("nested deeper than the %1 levels a document may have").arg(MaxDocumentDepth));
    if (json.isArray()) {
        const QJsonArray array = json.toArray();
        for (int i = 0; i < array.size(); ++i)
            CheckLimits(array.at(i), ItemKey(key, i), depth + 1);
        return;
    }
    const QJsonObject object = json.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().size() > MaxDocumentTextLength)
            Fail(FieldKey(key, it.key().left(QuotedKeyLength) + QStringLiteral("...")),
                QStringLiteral("a key of %1 characters, more than the %2 a document may hold")
                    .arg(it.key().size())
                    .arg(MaxDocumentTextLength));
        CheckLimits(it.value(), FieldKey(key, it.key()), depth + 1);
    }
}

// ---- Characters --------------------------------------------------------------

// The characters written over each kind's built-in ones: an object under
// each kind's name, of patterns (bit n for segment flag n) under their
// character codes.
constexpr const char *CharsKey = "CharSegments";

QJsonObject SaveChars(const TQuorvel &display)
{
    const QMetaEnum kinds = QMetaEnum::fromType<TDigitKind>();
    const TQuorvelEngine::TCustomChars &custom = EngineOf(display).CustomChars();
    QJsonObject chars;
    for (int kind = 0; kind < DigitKindCount; ++kind) {
        QJsonObject patterns;
        for (auto it = custom[size_t(kind)].begin(); it != custom[size_t(kind)].end(); ++it)
            patterns.insert(QString::number(it.key()), qint64(it.value()));
        chars.insert(QLatin1String(kinds.valueToKey(kind)), patterns);
    }
    return chars;
}

TQuorvelEngine::TCustomChars CharsFromJson(const QJsonValue &json)
{
    const QString key = QLatin1String(CharsKey);
    const QMetaEnum kinds = QMetaEnum::fromType<TDigitKind>();
    const TValueType patternType { QMetaType::fromType<qint64>(), {}, true, 0, UINT_MAX };
    TQuorvelEngine::TCustomChars chars;
    const QJsonObject object = ObjectFromJson(json, key);
    for (auto kindIt = object.begin(); kindIt != object.end(); ++kindIt) {
        const QString kindKey = FieldKey(key, kindIt.key());
        bool known = false;
        const int kind = kinds.keyToValue(kindIt.key().toLatin1().constData(), &known);
        if (!known)
            Fail(kindKey, QStringLiteral("expected ") + NameChoice(kinds));
        const QJsonObject patterns = ObjectFromJson(kindIt.value(), kindKey);
        for (auto it = patterns.begin(); it != patterns.end(); ++it) {
            const QString codeKey = FieldKey(kindKey, it.key());
            bool number = false;
            const int code = it.key().toInt(&number);
            if (!number || it.key() != QString::number(code))
                Fail(codeKey, QStringLiteral("expected a character code, a whole number 0 to 255"));
            const auto segments = quint32(FromJson(it.value(), patternType, codeKey).toLongLong());
            try {
                TQuorvelEngine::CheckCharSegments(TDigitKind(kind), code, segments);
            } catch (const ERangeError &error) {
                Fail(codeKey, QString::fromUtf8(error.what()).remove(QStringLiteral("CharSegments: ")));
            }
            chars[size_t(kind)].insert(code, segments);
        }
    }
    return chars;
}

void CheckKeys(const QJsonObject &document)
{
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    for (auto it = document.begin(); it != document.end(); ++it) {
        const QString &key = it.key();
        if (FindField(ControlFields(), key) || FindField(SignFields(), key) || key == QLatin1String(CharsKey))
            continue;
        if (const TPropertyDescription *property = FindProperty(key)) {
            if (!property->Writable())
                Fail(key, QStringLiteral("read-only property"));
            continue;
        }
        const int index = meta.indexOfProperty(key.toUtf8().constData());
        if (index < meta.propertyOffset() || !PartOf(meta.property(index)))
            Fail(key, QStringLiteral("unknown key"));
    }
}

// Lays the control out as its first resize would: a hidden control gets no
// resize event until it is shown, and the frame style writers only repaint.
// Under manual layout a resize keeps the digits, but writing a segment
// length, which always acts, lays them out again.
void LayOut(TQuorvel &display)
{
    QResizeEvent event(display.size(), display.size());
    QCoreApplication::sendEvent(&display, &event);
    if (!display.AutoLayout())
        display.SetVertSegLength(display.VertSegLength());
}

void LoadInto(TQuorvel &display, const QJsonObject &document)
{
    CheckKeys(document);
    LoadFields<TQuorvel>(display, document, ControlFields(), QString());
    LoadProperties(display, document);
    // Once more: a passing state of the writers may have grown the control.
    LoadFields<TQuorvel>(display, document, ControlFields(), QString());
    LayOut(display);
    // Before the digits, which may show the characters.
    if (document.contains(QLatin1String(CharsKey)))
        EngineOf(display).SetCustomChars(CharsFromJson(document.value(QLatin1String(CharsKey))));
    LoadParts(display, document);
    LoadFields<TQuorvel>(display, document, SignFields(), QString());
}

// ---- Duplicate keys ----------------------------------------------------------

// One object or array the scan is inside, with the key or index it is at.
struct TScanFrame
{
    QString Path;
    bool Object = false;
    bool ExpectingKey = false;
    QSet<QString> Keys;
    QString Key;
    int Index = 0;
};

// The end of the JSON string token at text[start], a '"': past its closing
// quote.
qsizetype StringEnd(const QByteArray &text, qsizetype start)
{
    qsizetype end = start + 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return end + 1;
}

// The string a token spells, escapes decoded.
QString StringValue(const QByteArray &token)
{
    if (!token.contains('\\'))
        return QString::fromUtf8(token.mid(1, token.size() - 2));
    return QJsonDocument::fromJson('[' + token + ']').array().first().toString();
}

// QJsonDocument keeps the last of two equal keys, so a document that gives
// a setting twice would load silently one of them: valid JSON is scanned for
// them first, and the path of the first is thrown.
void CheckDuplicateKeys(const QByteArray &text)
{
    std::vector<TScanFrame> frames;
    const auto childPath = [&frames] {
        if (frames.empty())
            return QString();
        const TScanFrame &parent = frames.back();
        return parent.Object ? FieldKey(parent.Path, parent.Key) : ItemKey(parent.Path, parent.Index);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '{':
        case '[': {
            const bool object = text[i] == '{';
            frames.push_back({ childPath(), object, object, {}, {}, 0 });
            break;
        }
        case '}':
        case ']':
            frames.pop_back();
            break;
        case ',':
            if (frames.back().Object)
                frames.back().ExpectingKey = true;
            else
                ++frames.back().Index;
            break;
        case '"': {
            const qsizetype end = StringEnd(text, i);
            TScanFrame &frame = frames.back();
            if (frame.Object && frame.ExpectingKey) {
                const QString key = StringValue(text.mid(i, end - i));
                if (frame.Keys.contains(key))
                    Fail(FieldKey(frame.Path, key), QStringLiteral("given twice"));
                frame.Keys.insert(key);
                frame.Key = key;
                frame.ExpectingKey = false;
            }
            i = end - 1;
            break;
        }
        default:
            break;
        }
    }
}

// Texts and names are taken as they stand; anything else is read as JSON, so
// that a 64-bit integer keeps all its digits. Text that is no JSON value is
// passed on as a string, for the type check to name.
QJsonValue JsonFromText(const QString &text, const TValueType &type)
{
    if (type.Names.isValid() || type.Type.id() == QMetaType::QString)
        return text;
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return text;
    return wrapped.array().first();
}

} // namespace

QJsonObject SaveQuorvel(const TQuorvel &display)
{
    QJsonObject document;
    SaveFields<TQuorvel>(display, ControlFields(), document);
    for (const TPropertyDescription &property : Properties())
        if (property.Writable())
            document.insert(
                QLatin1String(property.Name), ToJson(DocumentValue(property, display), PropertyType(property)));
    for (const QMetaProperty &property : OwnProperties())
        if (const TPart *part = PartOf(property))
            document.insert(QLatin1String(property.name()), part->Save(display, property.read(&display)));
    document.insert(QLatin1String(CharsKey), SaveChars(display));
    SaveFields<TQuorvel>(display, SignFields(), document);
    return document;
}

QJsonObject ReadQuorvel(const QByteArray &text)
{
    if (text.size() > MaxDocumentBytes)
        throw EQuorvelFormatError(QStringLiteral("the document is %1 bytes long, more than the %2 a document may have")
                                      .arg(text.size())
                                      .arg(MaxDocumentBytes)
                                      .toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw EQuorvelFormatError(
            QStringLiteral("invalid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()).toStdString());
    if (!document.isObject())
        throw EQuorvelFormatError("the document is not a JSON object");
    CheckDuplicateKeys(text);
    return document.object();
}

void LoadQuorvel(TQuorvel &display, const QJsonObject &document)
{
    CheckLimits(document, QString(), 1);
    // Whatever can fail fails here, on a display of nobody's.
    {
        TQuorvel trial;
        LoadInto(trial, document);
    }
    // From the defaults the same writes meet the same values, so they cannot
    // fail on display either.
    const QJsonObject defaults = SaveQuorvel(TQuorvel());
    LoadInto(display, defaults);
    LoadInto(display, document);
}

void ApplyQuorvel(TQuorvel &display, const QJsonObject &settings)
{
    CheckLimits(settings, QString(), 1);
    // Whatever can fail fails here, on a copy of the display.
    {
        TQuorvel trial;
        LoadQuorvel(trial, SaveQuorvel(display));
        LoadInto(trial, settings);
    }
    LoadInto(display, settings);
}

QStringList QuorvelThemes()
{
    QStringList names;
    for (const TShippedTheme &theme : ShippedThemes())
        names << QString::fromLatin1(theme.Name);
    return names;
}

QJsonObject QuorvelTheme(const QString &name)
{
    for (const TShippedTheme &theme : ShippedThemes())
        if (name == QLatin1String(theme.Name))
            return ReadQuorvel(QByteArray(theme.Text));
    throw EQuorvelFormatError(
        QStringLiteral("no theme \"%1\"; the themes are %2").arg(name, QuorvelThemes().join(QStringLiteral(", "))).toStdString());
}

void SetQuorvelProperty(TQuorvel &display, const QString &name, const QString &text)
{
    for (TFields<TQuorvel> fields : { ControlFields(), SignFields() })
        if (const TField<TQuorvel> *field = FindField(fields, name)) {
            field->Write(display, FromJson(JsonFromText(text, field->Type), field->Type, name));
            return;
        }
    const TPropertyDescription *property = FindProperty(name);
    if (!property) {
        const QMetaObject &meta = TQuorvel::staticMetaObject;
        if (meta.indexOfProperty(name.toUtf8().constData()) < meta.propertyOffset())
            Fail(name, QStringLiteral("unknown property"));
    }
    if (!property || !property->Writable())
        Fail(name, QStringLiteral("cannot be set on its own; give it in the document"));
    const TValueType type = PropertyType(*property);
    WriteProperty(display, *property, FromJson(JsonFromText(text, type), type, name));
}

} // namespace Quorvel
