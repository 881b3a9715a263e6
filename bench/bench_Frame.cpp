// Whole-frame drawing cost of the display against Qt's QLCDNumber, and the
// number of heap allocations one frame makes; and whole frames as a window
// gets them, through QWidget::render, at device pixel ratios 1 and 2.

#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QImage>
#include <QLCDNumber>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

using namespace Quorvel;

namespace {

std::atomic<long> g_allocations { 0 };

// The demonstration's display: 600 x 120, ten digits, eleven indicators.
void ConfigureDemoDisplay(TQuorvel &display, int aaLevel)
{
    display.resize(600, 120);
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
    for (auto _ : state)
        benchmark::DoNotOptimize(display.PaintPicture().constBits());
    const long before = g_allocations.load();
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

void RenderFrames(benchmark::State &state, QWidget &widget, qreal ratio)
{
    QImage image = RenderTarget(widget, ratio);
    widget.render(&image); // warm the caches
    for (auto _ : state) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Arguments: AALevel, ratio in tenths.
void BM_QuorvelRender(benchmark::State &state)
{
    TQuorvel display;
    ConfigureDemoDisplay(display, int(state.range(0)));
    RenderFrames(state, display, qreal(state.range(1)) / RatioTenths);
}
BENCHMARK(BM_QuorvelRender)
    ->Args({ 1, 10 })
    ->Args({ 5, 10 })
    ->Args({ 1, 20 })
    ->Args({ 5, 20 })
    ->Unit(benchmark::kMicrosecond);

// Argument: ratio in tenths.
void BM_QLCDNumberRender(benchmark::State &state)
{
    QLCDNumber lcd(10);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(600, 120);
    lcd.display(1234567890);
    lcd.show();
    RenderFrames(state, lcd, qreal(state.range(0)) / RatioTenths);
}
BENCHMARK(BM_QLCDNumberRender)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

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
    double Time(const std::string &name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
};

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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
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
        { "ratio 1, AALevel 5, full frame", "BM_QuorvelRender/5/10", "BM_QLCDNumberRender/10", 2.0 },
        { "ratio 2, AALevel 1, full frame", "BM_QuorvelRender/1/20", "BM_QLCDNumberRender/20", 1.0 },
        { "ratio 2, AALevel 5, full frame", "BM_QuorvelRender/5/20", "BM_QLCDNumberRender/20", 3.0 },
    };
    for (const TRenderRow &row : rows) {
        const double baseline = reporter.Time(row.Baseline);
        if (baseline > 0 && reporter.Time(row.Quorvel) > 0)
            std::printf("%s, rendered / QLCDNumber rendered: %.2f (target at most %.1f)\n", row.Label,
                reporter.Time(row.Quorvel) / baseline, row.Target);
    }
    benchmark::Shutdown();
    return 0;
}
