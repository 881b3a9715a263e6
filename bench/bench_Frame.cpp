// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Whole-frame drawing cost of the display against Qt's QLCDNumber, and the
// number of heap allocations one frame makes; whole frames as a window gets
// them, through QWidget::render, at device pixel ratios 1 and 2; and one
// digit written and repainted on a shown window, at ratio 1 here and at ratio
// 2 in a second run of this program under QT_SCALE_FACTOR=2; and a value
// write alone against QLCDNumber::display(int).

#include <Quorvel/Quorvel.h>

#include "Quorvel_p.h"

#include <QApplication>
#include <QImage>
#include <QLCDNumber>
#include <QPainter>
#include <QProcess>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

using namespace Quorvel;

namespace {

const TQuorvelEngine &Internals(const TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

std::atomic<long> g_allocations { 0 };

constexpr int DemoWidth = 600;
constexpr int DemoHeight = 120;
// The width a resize benchmark alternates with the demo's.
constexpr int NarrowWidth = 590;

// The demonstration's display: 600 x 120, ten digits, eleven indicators.
void ConfigureDemoDisplay(TQuorvel &display, int aaLevel)
{
    display.resize(DemoWidth, DemoHeight);
    display.SetDigitCount(10);
    display.SetLeftMargin(5);
    display.SetTopMargin(20);
    display.SetRightMargin(40);
    display.SetBottomMargin(5);
    display.TopIndicatorCell()->Count = 7;
    const char *captions[] = { "Integer", "String", "Float", "Fixed", "Segment", "Clock", "User" };
    for (int i = 0; i < 7; ++i) {
        TLEDIndicator *indicator = display.Indicators()->Add();
        indicator->SetCaption(captions[i]);
        indicator->SetPosition(i);
        indicator->SetValue(i == 0);
    }
    const char *sideCaptions[] = { "Up", "Down", "AM", "PM" };
    for (int i = 0; i < 4; ++i) {
        TLEDIndicator *indicator = display.Indicators()->Add();
        indicator->SetCaption(sideCaptions[i]);
        indicator->SetPlacement(ipRight);
        indicator->SetPosition(i);
    }
    display.SetAsInteger(1234567890);
    display.SetAALevel(quint8(aaLevel));
    display.show();
}

void BM_QuorvelFrame(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, int(state.range(0)));
    display.PaintPicture(); // warm the font and glyph caches
    // Invalidate makes each pass a whole frame; without it the display
    // would find nothing to redraw.
    for (auto _ : state) {
        display.Invalidate();
        benchmark::DoNotOptimize(display.PaintPicture().constBits());
    }
    const long before = g_allocations.load();
    display.Invalidate();
    display.PaintPicture();
    state.counters["allocations_per_frame"] = double(g_allocations.load() - before);
}
BENCHMARK(BM_QuorvelFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_QLCDNumberFrame(benchmark::State &state)
{
    QLCDNumber lcd(10);
    lcd.resize(600, 120);
    lcd.display(1234567890);
    QImage image(600, 120, QImage::Format_RGB32);
    lcd.render(&image);
    for (auto _ : state) {
        lcd.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QLCDNumberFrame)->Unit(benchmark::kMicrosecond);

// Device pixel ratios are given to the benchmarks in tenths.
constexpr int RatioTenths = 10;

// An image of the widget's size at the ratio, as a screen of that ratio
// gives the window's backing store.
QImage RenderTarget(const QWidget &widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Before every frame, invalidate makes it a whole one.
template <typename Invalidate>
void RenderFrames(benchmark::State &state, QWidget &widget, qreal ratio, Invalidate invalidate)
{
    QImage image = RenderTarget(widget, ratio);
    widget.render(&image); // warm the caches
    for (auto _ : state) {
        invalidate();
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Arguments: AALevel, ratio in tenths.
void BM_QuorvelRender(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, int(state.range(0)));
    RenderFrames(state, display, qreal(state.range(1)) / RatioTenths, [&display] { display.Invalidate(); });
}
BENCHMARK(BM_QuorvelRender)
    ->Args({ 1, 10 })
    ->Args({ 5, 10 })
    ->Args({ 1, 20 })
    ->Args({ 5, 20 })
    ->Unit(benchmark::kMicrosecond);

// The glow's radius in the glowing frame's benchmark.
constexpr int GlowBenchRadius = 8;

// Arguments: AALevel, ratio in tenths; the display glows.
void BM_QuorvelGlowRender(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, int(state.range(0)));
    display.SetGlowRadius(GlowBenchRadius);
    RenderFrames(state, display, qreal(state.range(1)) / RatioTenths, [&display] { display.Invalidate(); });
}
BENCHMARK(BM_QuorvelGlowRender)->Args({ 5, 10 })->Unit(benchmark::kMicrosecond);

// Arguments: AALevel, ratio in tenths. Every frame follows a resize, which
// lays the display out anew, as a splitter drag or a layout animation does.
void BM_QuorvelResizeRender(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, int(state.range(0)));
    bool narrow = false;
    RenderFrames(state, display, qreal(state.range(1)) / RatioTenths, [&display, &narrow] {
        narrow = !narrow;
        display.resize(narrow ? NarrowWidth : DemoWidth, DemoHeight);
    });
}
BENCHMARK(BM_QuorvelResizeRender)->Args({ 5, 10 })->Args({ 5, 20 })->Unit(benchmark::kMicrosecond);

void BM_QLCDNumberResizeRender(benchmark::State &state)
{
    QLCDNumber lcd(10);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(DemoWidth, DemoHeight);
    lcd.display(1234567890);
    lcd.show();
    bool narrow = false;
    RenderFrames(state, lcd, qreal(state.range(0)) / RatioTenths, [&lcd, &narrow] {
        narrow = !narrow;
        lcd.resize(narrow ? NarrowWidth : DemoWidth, DemoHeight);
    });
}
BENCHMARK(BM_QLCDNumberResizeRender)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

// Argument: ratio in tenths.
void BM_QLCDNumberRender(benchmark::State &state)
{
    QLCDNumber lcd(10);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(600, 120);
    lcd.display(1234567890);
    lcd.show();
    RenderFrames(state, lcd, qreal(state.range(0)) / RatioTenths, [&lcd] { lcd.update(); });
}
BENCHMARK(BM_QLCDNumberRender)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

// Shows the widget and lets its first paints pass.
void ShowSettled(QWidget &widget)
{
    widget.show();
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// Writes a value that differs in the last digit alone, then lets the window
// repaint as it would in an application's event loop.
template <typename Write> void WriteAndRepaint(benchmark::State &state, QWidget &widget, Write write)
{
    ShowSettled(widget);
    bool scaled = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    if (widget.devicePixelRatioF() != (scaled ? factor : 1.0))
        state.SkipWithError("the window is not at the ratio QT_SCALE_FACTOR asks for");
    qint64 value = 1234567890;
    for (auto _ : state) {
        value ^= 1;
        write(value);
        QApplication::processEvents();
    }
}

// Argument: AALevel.
void BM_QuorvelWritten(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, int(state.range(0)));
    WriteAndRepaint(state, display, [&display](qint64 value) { display.SetAsInteger(value); });
}
BENCHMARK(BM_QuorvelWritten)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_QLCDNumberWritten(benchmark::State &state)
{
    QLCDNumber lcd(10);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(600, 120);
    WriteAndRepaint(state, lcd, [&lcd](qint64 value) { lcd.display(int(value)); });
}
BENCHMARK(BM_QLCDNumberWritten)->Unit(benchmark::kMicrosecond);

// A value write alone, on a shown window whose repaint never comes: what a
// program pays for each write it makes between two frames. The values run
// through every digit.
void BM_QuorvelSetAsInteger(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, 1);
    ShowSettled(display);
    int value = 0;
    for (auto _ : state)
        display.SetAsInteger(++value);
}
BENCHMARK(BM_QuorvelSetAsInteger)->Unit(benchmark::kNanosecond);

void BM_QLCDNumberDisplay(benchmark::State &state)
{
    QLCDNumber lcd(10);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(600, 120);
    ShowSettled(lcd);
    int value = 0;
    for (auto _ : state)
        lcd.display(++value);
}
BENCHMARK(BM_QLCDNumberDisplay)->Unit(benchmark::kNanosecond);

// Keeps the mean time per iteration of every run, to print ratios after.
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void SetTime(const std::string &name, double time) { m_times[name] = time; }
    double Time(const std::string &name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
};

// The second run: this program under QT_SCALE_FACTOR=2, running the write
// benchmarks alone and printing their times on a line of its own.
constexpr char ScaledRunVariable[] = "QUORVEL_BENCH_SCALED";
constexpr char ScaledTimesTag[] = "scaled-times";
constexpr char ScaledPrefix[] = "scaled:";
const char *const ScaledBenchmarks[] = { "BM_QuorvelWritten/1", "BM_QuorvelWritten/5", "BM_QLCDNumberWritten" };

void PrintScaledTimes(const TRatioReporter &reporter)
{
    std::printf("%s", ScaledTimesTag);
    for (const char *name : ScaledBenchmarks)
        std::printf(" %.9g", reporter.Time(name));
    std::printf("\n");
}

// Runs the second run, passes its report on and keeps its times.
void RunScaled(const QStringList &arguments, TRatioReporter &reporter)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "2");
    environment.insert(ScaledRunVariable, "1");
    QStringList passed;
    for (const QString &argument : arguments)
        if (!argument.startsWith("--benchmark_filter"))
            passed << argument;
    passed << "--benchmark_filter=Written";
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), passed);
    run.waitForFinished(-1);
    QTextStream output(run.readAllStandardOutput());
    for (QString line; output.readLineInto(&line);) {
        // The console report may colour the start of the line.
        const qsizetype tag = line.indexOf(ScaledTimesTag);
        if (tag < 0) {
            std::printf("%s\n", qPrintable(line));
            continue;
        }
        const QStringList times = line.mid(tag).split(' ', Qt::SkipEmptyParts).mid(1);
        for (size_t k = 0; k < std::size(ScaledBenchmarks); ++k)
            reporter.SetTime(std::string(ScaledPrefix) + ScaledBenchmarks[k], times.value(int(k)).toDouble());
    }
}

double Megabytes(qint64 bytes) { return double(bytes) / (1024.0 * 1024.0); }

qint64 MaskBytes(const TCoverageMask &mask)
{
    return qint64(mask.Bits.size() * sizeof(quint32) + mask.Counts.size() * sizeof(quint8));
}

qint64 MaskBytes(const std::vector<TCoverageMask> &masks)
{
    qint64 bytes = 0;
    for (const TCoverageMask &mask : masks)
        bytes += MaskBytes(mask);
    return bytes;
}

qint64 CaptionBytes(const TFigureMasks &masks)
{
    qint64 bytes = 0;
    for (const TFigureMasks::TCaption &caption : masks.Captions)
        bytes += MaskBytes(caption.Box) + MaskBytes(caption.Glyphs);
    return bytes;
}

// What a whole frame of the demo's display at AALevel 5 reads and writes per
// device pixel, drawn its own way and, with a paint handler that does
// nothing, supersampled; and the memory it keeps between frames.
void PrintPassMemory()
{
    for (const qreal ratio : { 1.0, 2.0 }) {
        TQuorvel display;
        ConfigureDemoDisplay(display, 5);
        const TQuorvelEngine &engine = Internals(display);
        QImage image = RenderTarget(display, ratio);
        display.render(&image);
        display.Invalidate();
        display.render(&image);
        const double devicePixels = double(image.width()) * image.height();
        const qint64 own = engine.Counts().TouchedBytes;
        const TFigureMasks &masks = engine.FigureMasks();
        const qint64 cells = MaskBytes(masks.Cells->Cell) + MaskBytes(masks.Cells->Sign);
        const qint64 shared = MixScratchBytes() + FigureCanvasBytes();
        display.SetOnPaintSegment([](TQuorvel *, int, int, QPainter *, bool) {});
        display.render(&image);
        const qint64 supersampled = engine.Counts().TouchedBytes;
        std::printf("ratio %g, AALevel 5, whole frame: %.0f bytes touched per device pixel (supersampled pass: %.0f)\n",
            ratio, double(own) / devicePixels, double(supersampled) / devicePixels);
        std::printf("ratio %g, AALevel 5, kept between frames: %.3f MB of captions' masks and %.3f MB of cell masks "
                    "that displays of the same layout share, %.3f MB of sums and canvas the thread's displays share\n",
            ratio, Megabytes(CaptionBytes(masks)), Megabytes(cells), Megabytes(shared));
    }
}

} // namespace

void *operator new(std::size_t size)
{
    ++g_allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }

void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool scaledRun = qEnvironmentVariableIsSet(ScaledRunVariable);
    // The first run's windows are at ratio 1 whatever the shell asks for.
    if (!scaledRun)
        qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (scaledRun) {
        PrintScaledTimes(reporter);
        return 0;
    }
    RunScaled(arguments, reporter);
    const double lcd = reporter.Time("BM_QLCDNumberFrame");
    if (lcd > 0) {
        std::printf("frame at AALevel 1 / QLCDNumber frame: %.2f (target at most 0.5)\n",
            reporter.Time("BM_QuorvelFrame/1") / lcd);
        std::printf("frame at AALevel 5 / QLCDNumber frame: %.2f (target at most 3.0)\n",
            reporter.Time("BM_QuorvelFrame/5") / lcd);
    }
    struct TRenderRow
    {
        const char *Label;
        const char *Quorvel;
        const char *Baseline;
        double Target;
    };
    const TRenderRow rows[] = {
        { "ratio 1, AALevel 1, full frame", "BM_QuorvelRender/1/10", "BM_QLCDNumberRender/10", 0.5 },
        { "ratio 1, AALevel 5, full frame", "BM_QuorvelRender/5/10", "BM_QLCDNumberRender/10", 1.5 },
        { "ratio 2, AALevel 1, full frame", "BM_QuorvelRender/1/20", "BM_QLCDNumberRender/20", 1.0 },
        { "ratio 2, AALevel 5, full frame", "BM_QuorvelRender/5/20", "BM_QLCDNumberRender/20", 2.0 },
        { "ratio 1, AALevel 5, full frame glowing at radius 8", "BM_QuorvelGlowRender/5/10", "BM_QLCDNumberRender/10",
            2.0 },
        { "ratio 1, AALevel 5, resize and full frame", "BM_QuorvelResizeRender/5/10", "BM_QLCDNumberResizeRender/10",
            2.0 },
        { "ratio 2, AALevel 5, resize and full frame", "BM_QuorvelResizeRender/5/20", "BM_QLCDNumberResizeRender/20",
            2.0 },
        { "ratio 1, AALevel 1, one digit written and its repaint", "BM_QuorvelWritten/1", "BM_QLCDNumberWritten", 0.5 },
        { "ratio 1, AALevel 5, one digit written and its repaint", "BM_QuorvelWritten/5", "BM_QLCDNumberWritten", 0.5 },
        { "ratio 2, AALevel 1, one digit written and its repaint", "scaled:BM_QuorvelWritten/1",
            "scaled:BM_QLCDNumberWritten", 1.0 },
        { "ratio 2, AALevel 5, one digit written and its repaint", "scaled:BM_QuorvelWritten/5",
            "scaled:BM_QLCDNumberWritten", 1.0 },
        { "SetAsInteger without a paint (against QLCDNumber::display(int))", "BM_QuorvelSetAsInteger",
            "BM_QLCDNumberDisplay", 2.0 },
    };
    for (const TRenderRow &row : rows) {
        const double baseline = reporter.Time(row.Baseline);
        if (baseline > 0 && reporter.Time(row.Quorvel) > 0)
            std::printf("%s / QLCDNumber: %.2f (target at most %.1f)\n", row.Label,
                reporter.Time(row.Quorvel) / baseline, row.Target);
    }
    // A one-digit update at AALevel 1 draws less than at AALevel 5 and less
    // than a whole frame, so it must cost no more than either.
    const TRenderRow oneDigitRows[] = {
        { "ratio 1, one digit at AALevel 1 / one digit at AALevel 5", "BM_QuorvelWritten/1", "BM_QuorvelWritten/5",
            1.0 },
        { "ratio 2, one digit at AALevel 1 / one digit at AALevel 5", "scaled:BM_QuorvelWritten/1",
            "scaled:BM_QuorvelWritten/5", 1.0 },
        { "ratio 1, one digit at AALevel 1 / full frame at AALevel 1", "BM_QuorvelWritten/1", "BM_QuorvelRender/1/10",
            1.0 },
    };
    for (const TRenderRow &row : oneDigitRows) {
        const double baseline = reporter.Time(row.Baseline);
        if (baseline > 0 && reporter.Time(row.Quorvel) > 0)
            std::printf("%s: %.2f (target at most %.1f)\n", row.Label, reporter.Time(row.Quorvel) / baseline,
                row.Target);
    }
    PrintPassMemory();
    benchmark::Shutdown();
    return 0;
}
