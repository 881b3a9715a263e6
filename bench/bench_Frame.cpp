// Whole-frame drawing cost of the display against Qt's QLCDNumber, and the
// number of heap allocations one frame makes.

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
    benchmark::Shutdown();
    return 0;
}
