// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace Quorvel;

namespace {

QString Text(qint64 value) { return QString::number(value); }
QString Text(TColor color) { return QString::number(color.Value()); }

// The settings a step may write, each with the texts it picks from.
struct TSetting
{
    const char *Name;
    std::vector<QString> Values;
};

const std::vector<TSetting> &Settings()
{
    static const std::vector<TSetting> settings {
        { "BrightColor", { Text(clRed), Text(0x0000FF00), Text(clBtnHighlight) } },
        { "DimColor", { Text(0x00000020), Text(0x00204020), Text(clBtnShadow) } },
        { "BackColor", { Text(clBlack), Text(0x00302010), Text(clBtnFace) } },
        { "Spacing", { "0", "2", "5" } },
        { "Gap", { "0", "1", "3" } },
        { "SegWidth", { "2", "4", "6" } },
        { "SegShape", { "ssRectangle", "ssEdge", "ssDoubleEdge" } },
        { "DigitCount", { "3", "6", "8" } },
        { "ShowDecimal", { "true", "false" } },
        { "ShowColon", { "true", "false" } },
        { "DecimalAt", { "-1", "0", "2" } },
        { "DecimalShape", { "dsCircle", "dsSquare" } },
        { "ColonShape", { "dsCircle", "dsSquare" } },
        { "AutoLayout", { "true", "false" } },
        { "TopMargin", { "2", "14" } },
        { "LeftMargin", { "2", "20" } },
        { "BottomMargin", { "2", "14" } },
        { "RightMargin", { "2", "20" } },
        { "DigitWidth", { "14", "22" } },
        { "DigitHeight", { "24", "40" } },
        { "AsFloat", { "-3.25", "12.5", "0.001" } },
        { "AsFixed", { "7.75", "-1.5" } },
        { "AsString", { "12-34", "E 1", " .:" } },
        { "PolarityDisplay", { "pdPolarity", "pdNegative", "pdJustified", "pdNone" } },
        { "LeadingZeroBlank", { "true", "false" } },
        { "BevelInnerStyle", { "bvNone", "bvLowered", "bvRaised", "bvSpace" } },
        { "BevelInnerWidth", { "0", "1", "3" } },
        { "BevelOuterStyle", { "bvNone", "bvLowered", "bvRaised" } },
        { "BevelOuterWidth", { "0", "2" } },
        { "BevelLightColor", { Text(clBtnHighlight), Text(0x00FFFF00) } },
        { "BevelShadowColor", { Text(clBtnShadow), Text(0x00800000) } },
        { "BevelColor", { Text(clBtnFace), Text(0x00008080) } },
        { "BorderWidth", { "0", "2", "4" } },
        { "BorderColor", { Text(clBtnFace), Text(0x00808080) } },
        { "Slant", { "0", "8", "-12" } },
        { "AALevel", { "1", "2", "3" } },
        { "BlinkSingle", { "true", "false" } },
        { "BlinkDigit", { "0", "1", "5" } },
        { "Enabled", { "true", "false" } },
        { "Negative", { "true", "false" } },
    };
    return settings;
}

// A segment handler that recolours and marks segments and leaves the
// canvas's styles as they were, so that a pass draws the same whatever the
// passes before it did.
void MarkSegment(TQuorvel *, int digit, int segment, QPainter *canvas, bool on)
{
    if (segment == segC)
        canvas->setBrush(QColor(0x20 * (digit % 8), on ? 0xC0 : 0x40, 0x80));
    if (segment == segG && on)
        canvas->drawLine(canvas->brushOrigin(), QPoint(digit * 7, 3));
}

void BoxIndicator(TQuorvel *, int index, QPainter *canvas, bool on, TRect bounds, bool &handled)
{
    handled = index % 2 == 1;
    if (handled)
        canvas->fillRect(QRect(bounds.Left, bounds.Top, 6, 4), on ? Qt::yellow : Qt::darkBlue);
}

using TStepAction = std::function<void(TQuorvel &, quint32)>;

struct TStep
{
    const char *Name;
    TStepAction Apply;
    // How often the step comes up against the others.
    int Weight;
};

void WriteSetting(TQuorvel &display, quint32 pick)
{
    const TSetting &setting = Settings()[pick % Settings().size()];
    const QString &value = setting.Values[(pick / Settings().size()) % setting.Values.size()];
    try {
        SetQuorvelProperty(display, setting.Name, value);
    } catch (const EQuorvelFormatError &) {
        // A value the display cannot take in its state now changes nothing.
    }
}

using TDigitSetter = void (TQuorvelDigit::*)(bool);

constexpr TDigitSetter DigitSetters[] = { &TQuorvelDigit::SetA, &TQuorvelDigit::SetB, &TQuorvelDigit::SetC,
    &TQuorvelDigit::SetD, &TQuorvelDigit::SetE, &TQuorvelDigit::SetF, &TQuorvelDigit::SetG, &TQuorvelDigit::SetDecimal,
    &TQuorvelDigit::SetColon, &TQuorvelDigit::SetPlus, &TQuorvelDigit::SetMinus, &TQuorvelDigit::SetBlank };

void EditDigit(TQuorvel &display, quint32 pick)
{
    TQuorvelDigit &digit = *display.Digits()->Items(int(pick % quint32(display.Digits()->Count())));
    pick /= quint32(display.Digits()->Count());
    if (pick % 4 == 0)
        digit.SetAsChar("0123456789-EHLP _"[pick / 4 % 17]);
    else
        (digit.*DigitSetters[pick / 4 % std::size(DigitSetters)])(pick / 64 % 2 == 0);
}

void EditIndicator(TQuorvel &display, quint32 pick)
{
    TLEDIndicators &indicators = *display.Indicators();
    if (indicators.Count() == 0 || pick % 8 == 0) {
        TLEDIndicator &added = *indicators.Add();
        added.SetCaption(pick % 3 == 0 ? "HOLD" : "V");
        added.SetPlacement(TIndicatorPlacement(pick / 8 % 4));
        added.SetPosition(int(pick / 32 % 3));
        added.SetFontSize(7 + int(pick / 96 % 6));
        return;
    }
    const int index = int(pick % quint32(indicators.Count()));
    TLEDIndicator &indicator = *indicators.Items(index);
    switch (pick / 8 % 7) {
    case 0:
        indicators.Delete(index);
        break;
    case 1:
        indicator.SetCaption(pick % 2 ? "mV" : "OVERLOAD");
        break;
    case 2:
        indicator.SetFontStyle(TFontStyles(int(pick / 64 % 16)));
        break;
    case 3:
        // Copies the caption without asking for a repaint.
        indicator.Assign(*indicators.Items(int(pick / 64 % quint32(indicators.Count()))));
        break;
    default:
        indicator.SetValue(!indicator.Value());
        break;
    }
}

const std::vector<TStep> &Steps()
{
    static const std::vector<TStep> steps {
        { "setting", WriteSetting, 6 },
        // Values that differ in their last digits only, and any values.
        { "last digits", [](TQuorvel &d, quint32 pick) { d.SetAsInteger(123450 + pick % 100); }, 6 },
        { "value", [](TQuorvel &d, quint32 pick) { d.SetAsInteger(qint64(pick % 2000000) - 1000000); }, 3 },
        { "digit", EditDigit, 4 },
        { "digit assign",
            [](TQuorvel &d, quint32 pick) {
                const quint32 count = quint32(d.Digits()->Count());
                d.Digits()->Items(int(pick % count))->Assign(*d.Digits()->Items(int(pick / count % count)));
            },
            1 },
        { "indicator", EditIndicator, 5 },
        { "blink", [](TQuorvel &d, quint32) { BlinkTick(d); }, 2 },
        // A strip's plain fields, written without a repaint.
        { "strip",
            [](TQuorvel &d, quint32 pick) {
                TLEDIndicatorCell &strip = *d.IndicatorCell(TIndicatorPlacement(pick % 4));
                const int value = int(pick / 4 % 5);
                (pick / 32 % 2 ? strip.Count : strip.LeftMargin) = value;
            },
            1 },
        { "resize", [](TQuorvel &d, quint32 pick) { d.resize(90 + int(pick % 150), 40 + int(pick / 150 % 60)); }, 1 },
        { "palette",
            [](TQuorvel &d, quint32 pick) {
                QPalette palette = d.palette();
                palette.setColor(QPalette::Button, QColor::fromRgb(pick & 0xFFFFFF));
                d.setPalette(palette);
            },
            1 },
        // Half of them take both handlers away.
        { "handlers",
            [](TQuorvel &d, quint32 pick) {
                d.SetOnPaintSegment(pick % 4 == 1 ? MarkSegment : TPaintSegmentEvent());
                d.SetOnPaintIndicator(pick % 4 == 2 ? BoxIndicator : TPaintIndicatorEvent());
            },
            3 },
    };
    return steps;
}

struct TRecordedStep
{
    size_t Step;
    quint32 Pick;
};

void Apply(TQuorvel &display, const TRecordedStep &recorded) { Steps()[recorded.Step].Apply(display, recorded.Pick); }

void Prepare(TQuorvel &display)
{
    display.SetDigitCount(6);
    display.show();
}

// A display in the state a sequence of steps leaves, built from scratch.
QImage FreshPicture(const std::vector<TRecordedStep> &sequence, qreal ratio)
{
    TQuorvel fresh;
    Prepare(fresh);
    for (const TRecordedStep &recorded : sequence)
        Apply(fresh, recorded);
    return fresh.PaintPicture(ratio).copy();
}

std::string Trail(const std::vector<TRecordedStep> &sequence)
{
    std::string trail;
    for (const TRecordedStep &recorded : sequence)
        trail += std::string(Steps()[recorded.Step].Name) + "(" + std::to_string(recorded.Pick) + ") ";
    return trail;
}

// Where two pictures differ, or nothing when they are equal.
std::string Difference(const QImage &partly, const QImage &full)
{
    if (partly.size() != full.size())
        return "sizes differ";
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (partly.pixel(x, y) != full.pixel(x, y))
                return "first at " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

struct TSequenceCase
{
    qreal Ratio;
    unsigned Seed;
};

class DamageSequence : public ::testing::TestWithParam<TSequenceCase>
{
};

// After every step of a random sequence the picture, partly redrawn where
// it could be, equals the full picture of a new display taken through the
// same steps.
TEST_P(DamageSequence, PartialRepaintEqualsFullRedraw)
{
    constexpr int StepCount = 140;
    const TSequenceCase param = GetParam();
    std::mt19937 random(param.Seed);
    std::vector<int> weights;
    for (const TStep &step : Steps())
        weights.push_back(step.Weight);
    std::discrete_distribution<size_t> pickStep(weights.begin(), weights.end());

    TQuorvel display;
    Prepare(display);
    std::vector<TRecordedStep> sequence { { 0, 7 * quint32(Settings().size()) } };
    Apply(display, sequence.front());
    display.PaintPicture(param.Ratio);
    for (int step = 0; step < StepCount; ++step) {
        sequence.push_back({ pickStep(random), quint32(random()) });
        Apply(display, sequence.back());
        const QImage partly = display.PaintPicture(param.Ratio).copy();
        const QImage full = FreshPicture(sequence, param.Ratio);
        ASSERT_EQ(Difference(partly, full), "") << "after " << Trail(sequence);
    }
    // Otherwise the sequence proves nothing of partial passes.
    EXPECT_GT(Internals(display).Counts().PartialPasses, StepCount / 10);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DamageSequence,
    ::testing::Values(TSequenceCase { 1.0, 1 }, TSequenceCase { 1.0, 2 }, TSequenceCase { 2.0, 3 },
        TSequenceCase { 1.5, 4 }, TSequenceCase { 1.25, 5 }));

// Without paint handlers a whole pass reduces only where the supersampled
// picture is more than flat colour and draws the rest, background and
// frame, at device resolution. A handler that does nothing makes the pass
// reduce everything, and the pictures must agree.
TEST(PlainFrame, EqualsTheReducedFrame)
{
    constexpr int Displays = 40;
    constexpr int StepsEach = 12;
    const qreal ratios[] = { 1.0, 1.25, 1.5, 2.0 };
    std::mt19937 random(11);
    for (int round = 0; round < Displays; ++round) {
        std::vector<TRecordedStep> sequence;
        TQuorvel display;
        Prepare(display);
        display.SetAALevel(quint8(2 + round % 4));
        for (int step = 0; step < StepsEach; ++step) {
            sequence.push_back({ size_t(random() % Steps().size()), quint32(random()) });
            Apply(display, sequence.back());
        }
        display.SetOnPaintSegment({});
        display.SetOnPaintIndicator({});
        const qreal ratio = ratios[round % std::size(ratios)];
        const QImage plain = display.PaintPicture(ratio).copy();
        display.SetOnPaintSegment([](TQuorvel *, int, int, QPainter *, bool) {});
        const QImage reduced = display.PaintPicture(ratio).copy();
        ASSERT_EQ(Difference(plain, reduced), "")
            << "AALevel " << int(display.AALevel()) << " at ratio " << ratio << " after " << Trail(sequence);
    }
}

// Records the region of every paint the display receives.
class TPaintRegions : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Regions.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
    std::vector<QRegion> Regions;
};

QRect CellRect(const TQuorvel &display, int index)
{
    const TRect &cell = display.Digits()->Items(index)->DigitRect;
    return QRect(QPoint(cell.Left, cell.Top), QPoint(cell.Right - 1, cell.Bottom - 1));
}

// A shown display of ten digits with two indicators, its first paints done.
class DamageOnScreen : public ::testing::Test
{
protected:
    DamageOnScreen()
    {
        display.SetDigitCount(10);
        display.SetTopMargin(16);
        display.resize(600, 120);
        display.SetAsInteger(123456780);
        for (int position = 0; position < 2; ++position) {
            TLEDIndicator &indicator = *display.Indicators()->Add();
            indicator.SetCaption("ON");
            indicator.SetPosition(position);
        }
        display.show();
        display.installEventFilter(&paints);
        Settle();
    }

    void Settle()
    {
        QApplication::processEvents();
        paints.Regions.clear();
    }

    QRegion Repainted()
    {
        QApplication::processEvents();
        QRegion all;
        for (const QRegion &region : paints.Regions)
            all += region;
        return all;
    }

    TQuorvel display;
    TPaintRegions paints;
};

// A digit's figures reach a little beyond its cell: its decimal point, its
// pen and the window's rounding.
constexpr int CellReach = 12;

TEST_F(DamageOnScreen, WritingTheLastDigitRepaintsItsCellAlone)
{
    const int passes = Internals(display).Counts().PartialPasses;
    display.SetAsInteger(123456781);
    const QRegion repainted = Repainted();
    EXPECT_TRUE(repainted.contains(CellRect(display, 9)));
    EXPECT_FALSE(repainted.intersects(CellRect(display, 8).adjusted(0, 0, -CellReach, 0)));
    EXPECT_EQ(Internals(display).Counts().PartialPasses, passes + 1);
    EXPECT_FALSE(Internals(display).Counts().LastDamage.intersects(CellRect(display, 8)));
}

TEST_F(DamageOnScreen, SignAndIndicatorRepaintTheirCells)
{
    display.SetAsInteger(-123456780);
    const QRegion sign = Repainted();
    EXPECT_TRUE(sign.contains(CellRect(display, 0)));
    EXPECT_FALSE(sign.intersects(CellRect(display, 1).adjusted(CellReach, 0, 0, 0)));

    Settle();
    display.Indicators()->Items(1)->SetValue(true);
    const QRegion indicator = Repainted();
    const TRect slot = display.IndicatorCell(ipTop)->IndicatorBounds(1);
    EXPECT_TRUE(indicator.intersects(QRect(QPoint(slot.Left, slot.Top), QPoint(slot.Right - 1, slot.Bottom - 1))));
    EXPECT_FALSE(indicator.intersects(CellRect(display, 5)));
}

TEST_F(DamageOnScreen, OtherWritesRepaintEverything)
{
    const int passes = Internals(display).Counts().PartialPasses;
    display.SetBrightColor(0x0000FF00);
    EXPECT_EQ(Repainted().boundingRect(), display.rect());
    EXPECT_EQ(Internals(display).Counts().PartialPasses, passes);
}

// While a paint handler is assigned every pass calls it for every element,
// and a handler's styles left on the canvas keep passes whole after it goes.
TEST_F(DamageOnScreen, PaintHandlersAndTheirStylesKeepPassesWhole)
{
    int calls = 0;
    display.SetOnPaintSegment([&calls](TQuorvel *, int, int, QPainter *canvas, bool) {
        ++calls;
        canvas->setBrush(Qt::Dense4Pattern);
    });
    // The first paint after the handler came is whole anyway; the second
    // shows that it stays whole.
    display.SetAsInteger(123456781);
    Settle();
    calls = 0;
    display.SetAsInteger(123456782);
    EXPECT_EQ(Repainted().boundingRect(), display.rect());
    // Nine digits of seven segments and the sign's five figures.
    EXPECT_EQ(calls, 9 * SegmentCount + 5);

    display.SetOnPaintSegment({});
    Settle();
    const int passes = Internals(display).Counts().PartialPasses;
    display.SetAsInteger(123456783);
    Repainted();
    EXPECT_EQ(Internals(display).Counts().PartialPasses, passes);
}

// The window keeps what partial repaints do not draw: after several, it
// shows the whole picture a fresh supersampled pass draws.
TEST_F(DamageOnScreen, TheWindowShowsTheWholePictureAfterPartialRepaints)
{
    display.SetAALevel(4);
    Settle();
    const int passes = Internals(display).Counts().PartialPasses;
    for (const qint64 value : { 123456781, -123456780, 987654321 }) {
        display.SetAsInteger(value);
        TLEDIndicator &indicator = *display.Indicators()->Items(1);
        indicator.SetValue(!indicator.Value());
        Repainted();
    }
    EXPECT_GE(Internals(display).Counts().PartialPasses, passes + 3);
    const QImage shown
        = display.screen()->grabWindow(display.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    TQuorvelEngine &engine = TQuorvelPrivate::Get(display).engine;
    EXPECT_EQ(Difference(shown, ReferencePicture(engine, display.devicePixelRatioF())), "");
}

} // namespace
