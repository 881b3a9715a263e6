// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Drives one display through a sequence of host actions decoded from the
// input: property writes (through the setters and through the property
// system) with extreme values, digit, indicator and strip edits, resizes,
// paints at every anti-aliasing level, clicks anywhere and blink ticks.
//
// After every action it checks that the display is still whole: DigitCount
// digits, 1 to 24 of them, AALevel at most 5, an off-screen picture within
// its bound, and no exception but the documented ones, each of which leaves
// the whole display as it was.

#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>

#include "Quorvel_p.h"
#include "ReferencePicture.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

using namespace Quorvel;

namespace {

const TQuorvelEngine &Internals(const TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

} // namespace

namespace {

// Bounds that keep one input quick; the values themselves are unbounded.
constexpr int MaxActions = 48;
// A paint with its two comparisons costs as much as dozens of other
// actions; inputs with more paints than this spent a quarter of the
// fuzzer's time on few inputs, and further paints find nothing the next
// input's first ones would not.
constexpr int MaxPaints = 8;
constexpr int MaxIndicators = 24;
constexpr int MaxTextLength = 4096;
constexpr int MaxRandomText = 64;
// The highest character code the display has patterns for.
constexpr int MaxCharCode = 255;

// The window the display sits in; a display larger than it is clipped by Qt
// like any child widget.
constexpr int HostWidth = 640;
constexpr int HostHeight = 480;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "fuzz_Quorvel: %s\n", what);
    std::abort();
}

void Check(bool condition, const char *what)
{
    if (!condition)
        Fail(what);
}

// ---- Values ------------------------------------------------------------------

template <typename T> T PickInteger(FuzzedDataProvider &in)
{
    using Limits = std::numeric_limits<T>;
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return T(0);
    case 1:
        return Limits::min();
    case 2:
        return Limits::max();
    case 3:
        return T(1'000'000);
    case 4:
        // Conversion wraps for the narrow types, as a host's cast would.
        return T(in.ConsumeIntegralInRange(-300, 300));
    default:
        return in.ConsumeIntegral<T>();
    }
}

double PickDouble(FuzzedDataProvider &in)
{
    static constexpr double Extremes[] = { 0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), DBL_MAX, -DBL_MAX, DBL_MIN,
        std::numeric_limits<double>::denorm_min(), 9223372036854775808.0, -9223372036854775808.0, 9223372036854774784.0,
        1e19, -1e19, 0.29, -0.0001, 12345.6, 0.5 };
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return in.PickValueInArray(Extremes);
    case 1:
        return in.ConsumeFloatingPointInRange(-1e6, 1e6);
    default:
        return std::bit_cast<double>(in.ConsumeIntegral<quint64>());
    }
}

QString PickText(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QString();
    case 1: {
        // 8-bit characters, 128 to 255 included.
        const std::string bytes = in.ConsumeRandomLengthString(MaxRandomText);
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    }
    case 2: {
        const QChar character(in.ConsumeIntegral<char16_t>());
        return QString(in.ConsumeIntegralInRange(0, MaxTextLength), character);
    }
    default: {
        // Any UTF-16 code units, lone surrogates included.
        const std::string bytes = in.ConsumeRandomLengthString(2 * MaxRandomText);
        return QString(reinterpret_cast<const QChar *>(bytes.data()), qsizetype(bytes.size() / 2));
    }
    }
}

// A setting stored in a byte: mostly a byte's value, else any int, which
// the writer refuses.
template <typename Stored> int PickStored(FuzzedDataProvider &in)
{
    return in.ConsumeBool() ? int(PickInteger<Stored>(in)) : PickInteger<int>(in);
}

TColor PickColor(FuzzedDataProvider &in)
{
    // Beside the named ones: a system colour past the palette's roles, the
    // numbers next to clNone, and one with a stray high byte.
    static constexpr TColor Colors[] = { clBlack, clRed, clBtnFace, clBtnShadow, clBtnHighlight, clSystemColor,
        0xFF00FFFF, 0xFFFFFFFF, clNone, 0x1FFFFFFE, 0x20000000, 0x12345678 };
    return in.ConsumeBool() ? in.PickValueInArray(Colors) : TColor(in.ConsumeIntegral<quint32>());
}

// Any value of the type, named members and beyond.
template <typename Enum> Enum PickEnum(FuzzedDataProvider &in)
{
    return Enum(
        in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 4) : in.ConsumeIntegral<std::underlying_type_t<Enum>>());
}

QVariant PickVariant(FuzzedDataProvider &in)
{
    static constexpr const char *Keys[] = { "ssEdge", "ssDoubleEdge", "dsSquare", "pdNegative", "pdJustified", "pdNone",
        "bvNone", "bvSpace", "ssNothing" };
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0:
        return PickInteger<int>(in);
    case 1:
        return PickInteger<qint64>(in);
    case 2:
        return PickInteger<uint>(in);
    case 3:
        return PickDouble(in);
    case 4:
        return in.ConsumeBool();
    case 5:
        return QString::fromLatin1(in.PickValueInArray(Keys));
    default:
        return PickText(in);
    }
}

// ---- What must hold after every action ---------------------------------------

// Doubles are compared by their bits, so that a stored NaN equals itself.
bool SameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return std::bit_cast<quint64>(a.toDouble()) == std::bit_cast<quint64>(b.toDouble());
    return a == b;
}

struct TDigitState
{
    std::array<bool, MaxFlagCount> Flags;
    quint8 AsInteger;
    char AsChar;
    bool Notify;
    TRect Rect;
    TQuorvelEngine::TDigitColors Colors;
    friend bool operator==(const TDigitState &, const TDigitState &) = default;
};

struct TIndicatorState
{
    QString Caption;
    TIndicatorPlacement Placement;
    int Position;
    QString FontName;
    int FontSize;
    TFontPitch FontPitch;
    TFontCharset FontCharset;
    int FontStyle;
    bool Value;
    friend bool operator==(const TIndicatorState &, const TIndicatorState &) = default;
};

struct TStripState
{
    std::array<int, 9> Fields;
    bool Vertical;
    friend bool operator==(const TStripState &, const TStripState &) = default;
};

// Everything a host can see of the display.
struct TDisplayState
{
    std::vector<QVariant> Properties;
    QSize Size;
    bool Enabled;
    bool Negative;
    bool BlinkPhase;
    bool BlinkTimerActive;
    int BlinkInterval;
    int SlantOffset;
    int HorzLength;
    int VertLength;
    TGeometryStore Geometry;
    int LayoutCount;
    int InvalidateCount;
    // Every kind's, not only the current one's: each kind keeps its own.
    TQuorvelEngine::TCustomChars CustomChars;
    std::vector<TDigitState> Digits;
    std::vector<TIndicatorState> Indicators;
    std::vector<TStripState> Strips;

    bool operator==(const TDisplayState &other) const
    {
        return std::equal(
                   Properties.begin(), Properties.end(), other.Properties.begin(), other.Properties.end(), SameValue)
            && Size == other.Size && Enabled == other.Enabled && Negative == other.Negative
            && BlinkPhase == other.BlinkPhase && BlinkTimerActive == other.BlinkTimerActive
            && BlinkInterval == other.BlinkInterval && SlantOffset == other.SlantOffset
            && HorzLength == other.HorzLength && VertLength == other.VertLength && Geometry == other.Geometry
            && LayoutCount == other.LayoutCount && InvalidateCount == other.InvalidateCount
            && CustomChars == other.CustomChars && Digits == other.Digits
            && Indicators == other.Indicators && Strips == other.Strips;
    }
};

TDisplayState StateOf(const TQuorvel &d)
{
    TDisplayState state { {}, d.size(), d.isEnabled(), d.Negative(), Internals(d).BlinkPhase(),
        d.BlinkTimer()->isActive(), d.BlinkTimer()->interval(), Internals(d).Geometry().SlantOffset,
        Internals(d).Geometry().HorzLength, Internals(d).Geometry().VertLength, Internals(d).Geometry().Store,
        Internals(d).LayoutCount(), Internals(d).Counts().Repaints, Internals(d).CustomChars(), {}, {}, {} };
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        state.Properties.push_back(meta.property(i).read(&d));
    for (int i = 0; i < d.Digits()->Count(); ++i) {
        const TQuorvelDigit &digit = *d.Digits()->Items(i);
        TDigitState saved { {}, digit.AsInteger(), digit.AsChar(), digit.Notify, digit.DigitRect,
            Internals(d).DigitColors(i) };
        for (int flag = 0; flag < FlagCountOf(d.DigitKind()); ++flag)
            saved.Flags[size_t(flag)] = digit.SegmentOn(flag);
        state.Digits.push_back(saved);
    }
    for (int i = 0; i < d.Indicators()->Count(); ++i) {
        const TLEDIndicator &indicator = *d.Indicators()->Items(i);
        state.Indicators.push_back({ indicator.Caption(), indicator.Placement(), indicator.Position(),
            indicator.FontName(), indicator.FontSize(), indicator.FontPitch(), indicator.FontCharset(),
            int(indicator.FontStyle().toInt()), indicator.Value() });
    }
    for (const TLEDIndicatorCell *strip :
        { d.LeftIndicatorCell(), d.TopIndicatorCell(), d.RightIndicatorCell(), d.BottomIndicatorCell() }) {
        state.Strips.push_back(
            { { strip->Count, strip->LeftMargin, strip->TopMargin, strip->RightMargin, strip->BottomMargin,
                  strip->CellLeft, strip->CellTop, strip->CellWidth, strip->CellHeight },
                strip->Vertical });
    }
    return state;
}

void CheckInvariants(const TQuorvel &d)
{
    Check(d.DigitCount() >= 1 && d.DigitCount() <= TQuorvel::MaxDigitCount, "DigitCount outside 1 to 24");
    Check(d.Digits()->Count() == d.DigitCount(), "Digits does not hold DigitCount digits");
    Check(d.AALevel() <= TQuorvel::MaxAALevel, "AALevel above its range");
    const QImage &picture = Internals(d).Picture();
    Check(qint64(picture.width()) * picture.height() <= TQuorvel::MaxPicturePixels, "the picture above its bound");
}

// A length, a widget's side or a property that grows the display with its
// value: mostly one that keeps the picture within the host window, so that
// a paint stays cheap; one time in LargeLengthOneIn any int, up to pictures
// at TQuorvel::MaxPicturePixels, which cost every paint after them tens of
// milliseconds under the sanitizers.
constexpr int MaxSmallLength = HostWidth / 4;
constexpr int LargeLengthOneIn = 32;

int PickLength(FuzzedDataProvider &in)
{
    if (in.ConsumeIntegralInRange(1, LargeLengthOneIn) == LargeLengthOneIn)
        return PickInteger<int>(in);
    // Below zero too, which the display and Qt take as zero.
    return in.ConsumeIntegralInRange(-1, MaxSmallLength);
}

bool IsLength(TProperty id)
{
    static constexpr TProperty Lengths[] = { TProperty::VertSegLength, TProperty::HorzSegLength,
        TProperty::TopMargin, TProperty::LeftMargin, TProperty::BottomMargin, TProperty::RightMargin,
        TProperty::BevelInnerWidth, TProperty::BevelOuterWidth, TProperty::BorderWidth };
    return std::find(std::begin(Lengths), std::end(Lengths), id) != std::end(Lengths);
}

// ---- The display under test ----------------------------------------------------

struct TFuzzer;
using TAction = void (*)(TFuzzer &);

// The last supersampled pass reduced and the display's state it was drawn
// in: paints with no change between them are compared with it again, as a
// new pass would draw the same picture at the cost of most of a paint.
struct TReference
{
    std::optional<TDisplayState> State;
    qreal Ratio = 0;
    QImage Picture;
};

struct TFuzzer
{
    TQuorvel &Display;
    FuzzedDataProvider &In;
    // Click handlers act like the demo's: they write the display. They do
    // not nest further.
    bool InHandler = false;
    TReference Reference;
    int Paints = 0;
    int LargePaints = 0;
};

// A value for a property, of its type: mostly what it takes, else anything
// the type holds, which the writer refuses, ignores or folds.
QVariant PickValue(const TPropertyDescription &property, FuzzedDataProvider &in)
{
    switch (property.Kind) {
    case TValueKind::Boolean:
        return in.ConsumeBool();
    case TValueKind::Integer:
        if (IsLength(property.Id))
            return PickLength(in);
        if (qstrcmp(property.GetterType, "quint8") == 0)
            return PickStored<quint8>(in);
        if (qstrcmp(property.GetterType, "qint8") == 0)
            return PickStored<qint8>(in);
        return PickInteger<int>(in);
    case TValueKind::Int64:
        return PickInteger<qint64>(in);
    case TValueKind::Double:
        return PickDouble(in);
    case TValueKind::Text:
        return PickText(in);
    case TValueKind::Color:
        return QVariant::fromValue(PickColor(in));
    case TValueKind::Enumeration:
        return in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 4) : in.ConsumeIntegral<int>();
    }
    Fail("a property of no known kind");
}

// Every writable property through its setter, as its description writes it,
// and the inherited Enabled the drawing reads.
void WriteBySetter(TFuzzer &f)
{
    static const std::vector<const TPropertyDescription *> writable = [] {
        std::vector<const TPropertyDescription *> properties;
        for (const TPropertyDescription &property : Properties())
            if (property.Writable())
                properties.push_back(&property);
        return properties;
    }();
    const size_t pick = f.In.ConsumeIntegralInRange<size_t>(0, writable.size());
    if (pick == writable.size()) {
        f.Display.setEnabled(f.In.ConsumeBool());
        return;
    }
    writable[pick]->Write(TQuorvelPrivate::Get(f.Display).engine, PickValue(*writable[pick], f.In));
}

// The way a property editor or a settings file reaches the display.
void WriteByName(TFuzzer &f)
{
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    const int index = f.In.ConsumeIntegralInRange(meta.propertyOffset(), meta.propertyCount() - 1);
    f.Display.setProperty(meta.property(index).name(), PickVariant(f.In));
}

int PickIndex(FuzzedDataProvider &in, int count)
{
    // Mostly a real index, sometimes any.
    return in.ConsumeIntegralInRange(0, 3) != 0 ? in.ConsumeIntegralInRange(0, count) : PickInteger<int>(in);
}

void EditDigit(TFuzzer &f)
{
    TQuorvelDigits &digits = *f.Display.Digits();
    TQuorvelDigit &digit = *digits.Items(PickIndex(f.In, digits.Count()));
    switch (f.In.ConsumeIntegralInRange(0, 8)) {
    case 0: {
        using TFlagSetter = void (TQuorvelDigit::*)(bool);
        static constexpr TFlagSetter Flags[] = { &TQuorvelDigit::SetA, &TQuorvelDigit::SetB, &TQuorvelDigit::SetC,
            &TQuorvelDigit::SetD, &TQuorvelDigit::SetE, &TQuorvelDigit::SetF, &TQuorvelDigit::SetG,
            &TQuorvelDigit::SetDecimal, &TQuorvelDigit::SetColon };
        (digit.*f.In.PickValueInArray(Flags))(f.In.ConsumeBool());
        break;
    }
    case 1:
        digit.SetPlus(f.In.ConsumeBool());
        break;
    case 2:
        digit.SetMinus(f.In.ConsumeBool());
        break;
    case 3:
        digit.SetBlank(f.In.ConsumeBool());
        break;
    case 4:
        digit.SetAsInteger(PickInteger<quint8>(f.In));
        break;
    case 5:
        digit.SetAsChar(char(f.In.ConsumeIntegral<quint8>()));
        break;
    case 6:
        digit.SegmentOn(PickInteger<int>(f.In));
        break;
    case 7:
        digit.SetSegmentOn(PickInteger<int>(f.In), f.In.ConsumeBool());
        break;
    default:
        digit.Assign(*digits.Items(PickIndex(f.In, digits.Count())));
        break;
    }
}

// A digit's own colours, clNone giving it the display's back: any colour is
// taken, and reads back as written.
void ColorDigit(TFuzzer &f)
{
    TQuorvelDigit &digit = *f.Display.Digits()->Items(PickIndex(f.In, f.Display.DigitCount()));
    const TColor color = PickColor(f.In);
    if (f.In.ConsumeBool()) {
        digit.SetBrightColor(color);
        Check(digit.BrightColor() == color, "a digit's BrightColor reads back other than written");
    } else {
        digit.SetDimColor(color);
        Check(digit.DimColor() == color, "a digit's DimColor reads back other than written");
    }
}

// Mostly a character some digit holds, so that a new pattern is drawn where
// it is shown; else any code, the bounds and beyond included.
int PickCharCode(TFuzzer &f)
{
    static constexpr int Edges[] = { -1, 0, MaxCharCode, MaxCharCode + 1, 1'000'000, std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max() };
    switch (f.In.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return f.In.PickValueInArray(Edges);
    case 1:
        return f.In.ConsumeIntegralInRange(0, MaxCharCode);
    default: {
        const TQuorvelDigits &digits = *f.Display.Digits();
        return static_cast<unsigned char>(digits.Items(f.In.ConsumeIntegralInRange(0, digits.Count() - 1))->AsChar());
    }
    }
}

// Mostly flags the kind has; else one just past them, the top bit, or any.
quint32 PickSegments(FuzzedDataProvider &in, TDigitKind kind)
{
    const int count = FlagCountOf(kind);
    const quint32 all = (quint32(1) << count) - 1;
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return all;
    case 1:
    case 2:
        return in.ConsumeIntegral<quint32>() & all;
    case 3:
        return quint32(1) << in.ConsumeIntegralInRange(count, 31);
    default:
        return in.ConsumeIntegral<quint32>();
    }
}

// Whether SetCharSegments takes code and segments in the current kind.
bool TakesChar(const TQuorvel &display, int code, quint32 segments)
{
    try {
        TQuorvelEngine::CheckCharSegments(display.DigitKind(), code, segments);
        return true;
    } catch (const ERangeError &) {
        return false;
    }
}

// The display's own characters: written directly, where a refusal throws,
// or through the meta-object as QML and Python write them, where a refusal
// is a warning and must change nothing all the same.
void EditChars(TFuzzer &f)
{
    TQuorvel &d = f.Display;
    const int code = PickCharCode(f);
    switch (f.In.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const quint32 segments = PickSegments(f.In, d.DigitKind());
        d.SetCharSegments(code, segments);
        Check(d.CharSegments(code) == segments, "CharSegments reads back other than written");
        // Shown on a digit too, so that pictures draw the new pattern; a
        // real digit, as a refusal now would follow a change.
        if (f.In.ConsumeBool())
            d.Digits()->Items(f.In.ConsumeIntegralInRange(0, d.DigitCount() - 1))->SetAsChar(char(code));
        break;
    }
    case 1: {
        const TDisplayState before = StateOf(d);
        const quint32 segments = PickSegments(f.In, d.DigitKind());
        QMetaObject::invokeMethod(&d, "SetCharSegments", Q_ARG(int, code), Q_ARG(quint32, segments));
        if (!TakesChar(d, code, segments))
            Check(StateOf(d) == before, "a refused SetCharSegments call changed the display");
        break;
    }
    case 2:
        Check(d.CharSegments(code) >> FlagCountOf(d.DigitKind()) == 0, "CharSegments lights a flag the kind lacks");
        break;
    default:
        d.ResetCharSegments();
        Check(Internals(d).CustomChars()[d.DigitKind()].isEmpty(), "ResetCharSegments kept a character");
        break;
    }
}

void EditIndicator(TFuzzer &f)
{
    TLEDIndicators &indicators = *f.Display.Indicators();
    switch (f.In.ConsumeIntegralInRange(0, 3)) {
    case 0:
        if (indicators.Count() < MaxIndicators)
            indicators.Add()->SetCaption(PickText(f.In));
        return;
    case 1:
        indicators.Delete(PickIndex(f.In, indicators.Count()));
        return;
    case 2:
        indicators.Clear();
        return;
    default:
        break;
    }
    TLEDIndicator &indicator = *indicators.Items(PickIndex(f.In, indicators.Count()));
    switch (f.In.ConsumeIntegralInRange(0, 8)) {
    case 0:
        indicator.SetCaption(PickText(f.In));
        break;
    case 1:
        indicator.SetPlacement(PickEnum<TIndicatorPlacement>(f.In));
        break;
    case 2:
        indicator.SetPosition(PickInteger<int>(f.In));
        break;
    case 3:
        indicator.SetFontName(PickText(f.In));
        break;
    case 4:
        indicator.SetFontSize(PickInteger<int>(f.In));
        break;
    case 5:
        indicator.SetFontPitch(PickEnum<TFontPitch>(f.In));
        break;
    case 6:
        indicator.SetFontCharset(f.In.ConsumeIntegral<TFontCharset>());
        break;
    case 7:
        indicator.SetFontStyle(TFontStyles::fromInt(f.In.ConsumeIntegral<quint8>()));
        break;
    default:
        indicator.SetValue(f.In.ConsumeBool());
        break;
    }
}

// The strips' fields are plain public members a host may write.
void EditStrip(TFuzzer &f)
{
    TQuorvel &d = f.Display;
    TLEDIndicatorCell *const strips[]
        = { d.LeftIndicatorCell(), d.TopIndicatorCell(), d.RightIndicatorCell(), d.BottomIndicatorCell() };
    TLEDIndicatorCell &strip = *f.In.PickValueInArray(strips);
    int *const fields[] = { &strip.Count, &strip.LeftMargin, &strip.TopMargin, &strip.RightMargin, &strip.BottomMargin,
        &strip.CellLeft, &strip.CellTop, &strip.CellWidth, &strip.CellHeight };
    if (f.In.ConsumeIntegralInRange(0, 9) == 0)
        strip.Vertical = f.In.ConsumeBool();
    else
        *f.In.PickValueInArray(fields) = PickInteger<int>(f.In);
}

void Resize(TFuzzer &f)
{
    const int width = PickLength(f.In);
    f.Display.resize(width, f.In.ConsumeBool() ? width : PickLength(f.In));
}

// Supersampled pictures up to this many pixels are compared whole. A larger
// one costs a run tens of milliseconds under the sanitizers, up to a quarter
// of a second at TQuorvel::MaxPicturePixels; its pixels are compared in the
// corners where the picture starts and where its bound clips it.
constexpr qint64 WholeComparedPixels = 1024 * 1024;
constexpr int ComparedCorner = 256;

// Whether two pictures differ within area.
bool DifferIn(const QImage &first, const QImage &second, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                return true;
    return false;
}

// The supersampled pass reduced, within area when given, drawn anew only
// when the display changed since the last one. The state holds every
// repaint the display asked for, so a change the display shows is never
// compared with an old picture; the area follows from the state's size.
const QImage &Reference(TFuzzer &f, qreal ratio, const QRegion *area = nullptr)
{
    TDisplayState state = StateOf(f.Display);
    TReference &kept = f.Reference;
    if (kept.State && *kept.State == state && kept.Ratio == ratio)
        return kept.Picture;
    kept.Picture = ReferencePicture(TQuorvelPrivate::Get(f.Display).engine, ratio, area);
    kept.State = std::move(state);
    kept.Ratio = ratio;
    return kept.Picture;
}

// A picture the display drew its own way, and what it paints onto a
// widget's surface, equal the supersampled pass reduced; paint handlers may
// draw differently on every call. picture is the one the action asked for,
// if any; without one the check asks for one itself.
void CheckPictureIsTheReference(TFuzzer &f, const QImage *picture)
{
    TQuorvel &display = f.Display;
    TQuorvelEngine &engine = TQuorvelPrivate::Get(display).engine;
    if (!engine.DrawsOwnWay())
        return;
    const qreal ratio = display.devicePixelRatioF();
    const QSize size = engine.DevicePictureSize(ratio);
    const int scale = engine.DrawScale(ratio);
    if (qint64(size.width()) * size.height() * scale * scale <= WholeComparedPixels) {
        const QImage &reference = Reference(f, ratio);
        // Compared before the widget paint, which gives the picture's memory
        // back. The check's own picture is asked for after it, so that it is
        // drawn whole into new memory; a picture at the bound then costs a
        // paint, as the action's own one saves it.
        if (picture)
            Check(*picture == reference, "the picture differs from the supersampled pass reduced");
        if (display.PictureSize() == display.size()) {
            const QImage painted = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
            Check(painted == reference, "the painted widget differs from the supersampled pass reduced");
        }
        if (!picture)
            Check(display.PaintPicture() == reference, "the picture differs from the supersampled pass reduced");
        return;
    }
    // The fuzzer's windows are at ratio 1: device pixels are the widget's.
    const QRect whole(QPoint(0, 0), size);
    const QRect corner(0, 0, ComparedCorner, ComparedCorner);
    const QRegion compared = QRegion(corner.intersected(whole))
        + corner.translated(whole.bottomRight() - corner.bottomRight()).intersected(whole);
    const QImage &reference = Reference(f, ratio, &compared);
    // All of it before the first widget paint, which takes it away.
    for (const QRect &area : compared)
        Check(!picture || !DifferIn(*picture, reference, area), "the picture differs from the supersampled pass reduced");
    for (const QRect &area : compared) {
        const QImage painted = display.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        Check(!DifferIn(painted, reference.copy(area), QRect(QPoint(0, 0), area.size())),
            "the painted widget differs from the supersampled pass reduced");
    }
}

// A widget paint gives the picture's memory back, so that a PaintPicture()
// after one draws the whole picture into new memory: at the bound of
// TQuorvel::MaxPicturePixels that costs a run a quarter of a second under the
// sanitizers, and those pictures are made one time in eight.
constexpr qint64 LargePicturePixels = 4 * 1024 * 1024;
constexpr int LargePictureOneIn = 8;
// Even compared in its corners alone, a paint of a picture that large costs
// a run a fifth of a second under the sanitizers: the supersampled pass
// takes a canvas the picture's size. Such inputs, a twentieth of a
// minimised corpus, took seven tenths of its time; a third paint at the same
// size finds nothing the first two did not.
constexpr int MaxLargePaints = 2;

void Paint(TFuzzer &f)
{
    const QSize size = f.Display.PictureSize();
    const bool large = qint64(size.width()) * size.height() > LargePicturePixels;
    if (f.Paints == MaxPaints || (large && f.LargePaints == MaxLargePaints))
        return;
    ++f.Paints;
    f.LargePaints += large;
    // Half the time at the level the last paint had: a new level draws at a new
    // scale, which takes the passes' canvases anew.
    static constexpr quint8 Levels[] = { 0, 1, 2, 3, 4, 5, 6, 255 };
    if (f.In.ConsumeBool())
        f.Display.SetAALevel(f.In.PickValueInArray(Levels));
    if (f.In.ConsumeBool() && (!large || f.In.ConsumeIntegralInRange(1, LargePictureOneIn) == 1)) {
        CheckPictureIsTheReference(f, &f.Display.PaintPicture());
    } else {
        f.Display.repaint();
        CheckPictureIsTheReference(f, nullptr);
    }
}

void SendMouse(TQuorvel &display, QEvent::Type type, QPoint position, Qt::MouseButton button)
{
    const QPointF local(position);
    QMouseEvent event(type, local, display.mapToGlobal(local), button,
        type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&display, &event);
}

void Click(TFuzzer &f)
{
    const QPoint position(PickInteger<int>(f.In), PickInteger<int>(f.In));
    const Qt::MouseButton button = f.In.ConsumeIntegralInRange(0, 7) == 0 ? Qt::RightButton : Qt::LeftButton;
    if (f.In.ConsumeIntegralInRange(0, 7) != 0)
        SendMouse(f.Display, QEvent::MouseButtonPress, position, button);
    SendMouse(f.Display, QEvent::MouseButtonRelease, position, button);
}

void Tick(TFuzzer &f)
{
    if (f.In.ConsumeBool())
        TQuorvelPrivate::Get(f.Display).engine.BlinkTimerTick();
    else
        f.Display.BlinkTimer()->setInterval(PickInteger<int>(f.In));
}

// A digit's own colours and the display's own characters twice each: a
// paint compares them only once an earlier action of the input set them.
constexpr TAction Actions[] = { WriteBySetter, WriteByName, EditDigit, ColorDigit, ColorDigit, EditChars, EditChars,
    EditIndicator, EditStrip, Resize, Paint, Click, Tick };

// Runs one action; a documented error must leave the display as it was.
void RunAction(TFuzzer &f, TAction action)
{
    const TDisplayState before = StateOf(f.Display);
    try {
        action(f);
        return;
    } catch (const EIntOverflow &) {
    } catch (const EInvalidOp &) {
    } catch (const EListError &) {
    } catch (const ERangeError &) {
    } catch (...) {
        Fail("an undocumented exception");
    }
    Check(StateOf(f.Display) == before, "a failed action changed the display");
}

// The host's event handlers: clicks write the display, as the demo's mode
// switch does; paints, bound for some inputs, change the canvas, and may
// take over an indicator. Without them the display draws its own way, and
// what it paints is checked against the supersampled pass.
void BindHandlers(TFuzzer &f)
{
    TQuorvel &d = f.Display;
    d.SetOnDigitClick([&f](TQuorvel *, int) {
        if (f.InHandler)
            return;
        f.InHandler = true;
        RunAction(f, WriteBySetter);
        f.InHandler = false;
    });
    d.SetOnIndicatorClick([&f](TQuorvel *, int) {
        if (f.InHandler)
            return;
        f.InHandler = true;
        RunAction(f, f.In.ConsumeBool() ? EditIndicator : WriteBySetter);
        f.InHandler = false;
    });
    if (!f.In.ConsumeBool())
        return;
    d.SetOnPaintSegment([&f](TQuorvel *, int, int, QPainter *canvas, bool) {
        if (f.In.ConsumeIntegralInRange(0, 15) == 0)
            canvas->setBrush(ColorToQColor(PickColor(f.In)));
        if (!f.InHandler && f.In.ConsumeIntegralInRange(0, 15) == 0) {
            f.InHandler = true;
            RunAction(f, WriteBySetter);
            f.InHandler = false;
        }
    });
    d.SetOnPaintIndicator([&f](TQuorvel *, int, QPainter *canvas, bool, TRect, bool &handled) {
        if (f.In.ConsumeIntegralInRange(0, 7) == 0)
            canvas->setPen(ColorToQColor(PickColor(f.In)));
        handled = f.In.ConsumeIntegralInRange(0, 7) == 0;
        if (!f.InHandler && f.In.ConsumeIntegralInRange(0, 7) == 0) {
            f.InHandler = true;
            RunAction(f, f.In.ConsumeBool() ? EditIndicator : WriteBySetter);
            f.InHandler = false;
        }
    });
}

QWidget *Host()
{
    static QWidget *host = [] {
        auto *window = new QWidget;
        window->resize(HostWidth, HostHeight);
        window->show();
        return window;
    }();
    return host;
}

} // namespace

// fontconfig allocates while Qt resolves an indicator's font (its FontName
// may be any text) and never frees some of it; those blocks are neither the
// display's nor Qt's to free, so LeakSanitizer is told to pass over them.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_Quorvel";
    static char *argv[] = { name, nullptr };
    // Kept for the whole run: Qt expects one application object per process.
    new QApplication(argc, argv);
    // Writes by name tell each refused value; there are millions of them.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.warning=false"));
    Host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    auto display = std::make_unique<TQuorvel>(Host());
    TFuzzer f { *display, in, false, {}, 0, 0 };
    BindHandlers(f);
    display->show();
    for (int step = 0; step < MaxActions && in.remaining_bytes() > 0; ++step) {
        RunAction(f, in.PickValueInArray(Actions));
        CheckInvariants(*display);
    }
    // The paints Qt merged from the requests, through its own paint path.
    QApplication::processEvents();
    CheckInvariants(*display);
    return 0;
}
