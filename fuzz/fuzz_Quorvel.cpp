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

#include <array>
#include <bit>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

using namespace Quorvel;

namespace {

const TQuorvelEngine &Internals(const TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

} // namespace

namespace {

// Bounds that keep one input quick; the values themselves are unbounded.
constexpr int MaxActions = 48;
constexpr int MaxIndicators = 24;
constexpr int MaxTextLength = 4096;
constexpr int MaxRandomText = 64;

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
    static constexpr TColor Colors[]
        = { clBlack, clRed, clBtnFace, clBtnShadow, clBtnHighlight, clSystemColor, 0xFFFFFFFF, clNone };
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

// ---- The display under test ----------------------------------------------------

struct TFuzzer;
using TAction = void (*)(TFuzzer &);

struct TFuzzer
{
    TQuorvel &Display;
    FuzzedDataProvider &In;
    // Click handlers act like the demo's: they write the display. They do
    // not nest further.
    bool InHandler = false;
};

// A value for a property, of its type: mostly what it takes, else anything
// the type holds, which the writer refuses, ignores or folds.
QVariant PickValue(const TPropertyDescription &property, FuzzedDataProvider &in)
{
    switch (property.Kind) {
    case TValueKind::Boolean:
        return in.ConsumeBool();
    case TValueKind::Integer:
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
    const int width = PickInteger<int>(f.In);
    f.Display.resize(width, f.In.ConsumeBool() ? width : PickInteger<int>(f.In));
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

// A picture the display drew its own way, and what it paints onto a
// widget's surface, equal the supersampled pass reduced; paint handlers may
// draw differently on every call.
void CheckPictureIsTheReference(TQuorvel &display)
{
    TQuorvelEngine &engine = TQuorvelPrivate::Get(display).engine;
    if (!engine.DrawsOwnWay())
        return;
    const qreal ratio = display.devicePixelRatioF();
    const QSize size = engine.DevicePictureSize(ratio);
    const int scale = engine.DrawScale(ratio);
    if (qint64(size.width()) * size.height() * scale * scale <= WholeComparedPixels) {
        const QImage reference = ReferencePicture(engine, ratio);
        // Painted first: a paint onto the widget gives the picture's memory
        // back, which the next PaintPicture() would take anew.
        if (display.PictureSize() == display.size()) {
            const QImage painted = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
            Check(painted == reference, "the painted widget differs from the supersampled pass reduced");
        }
        Check(display.PaintPicture() == reference, "the picture differs from the supersampled pass reduced");
        return;
    }
    // The fuzzer's windows are at ratio 1: device pixels are the widget's.
    const QRect picture(QPoint(0, 0), size);
    const QRect corner(0, 0, ComparedCorner, ComparedCorner);
    const QRegion compared = QRegion(corner.intersected(picture))
        + corner.translated(picture.bottomRight() - corner.bottomRight()).intersected(picture);
    const QImage reference = ReferencePicture(engine, ratio, &compared);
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

void Paint(TFuzzer &f)
{
    static constexpr quint8 Levels[] = { 0, 1, 2, 3, 4, 5, 6, 255 };
    f.Display.SetAALevel(f.In.PickValueInArray(Levels));
    const QSize size = f.Display.PictureSize();
    const bool large = qint64(size.width()) * size.height() > LargePicturePixels;
    if (f.In.ConsumeBool() && (!large || f.In.ConsumeIntegralInRange(1, LargePictureOneIn) == 1))
        f.Display.PaintPicture();
    else
        f.Display.repaint();
    CheckPictureIsTheReference(f.Display);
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

constexpr TAction Actions[]
    = { WriteBySetter, WriteByName, EditDigit, EditIndicator, EditStrip, Resize, Paint, Click, Tick };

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
            && LayoutCount == other.LayoutCount && InvalidateCount == other.InvalidateCount && Digits == other.Digits
            && Indicators == other.Indicators && Strips == other.Strips;
    }
};

TDisplayState StateOf(const TQuorvel &d)
{
    TDisplayState state { {}, d.size(), d.isEnabled(), d.Negative(), Internals(d).BlinkPhase(),
        d.BlinkTimer()->isActive(), d.BlinkTimer()->interval(), Internals(d).Geometry().SlantOffset,
        Internals(d).Geometry().HorzLength, Internals(d).Geometry().VertLength, Internals(d).Geometry().Store,
        Internals(d).LayoutCount(), Internals(d).Counts().Repaints, {}, {}, {} };
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        state.Properties.push_back(meta.property(i).read(&d));
    for (int i = 0; i < d.Digits()->Count(); ++i) {
        const TQuorvelDigit &digit = *d.Digits()->Items(i);
        TDigitState saved { {}, digit.AsInteger(), digit.AsChar(), digit.Notify, digit.DigitRect };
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
    TFuzzer f { *display, in };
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
