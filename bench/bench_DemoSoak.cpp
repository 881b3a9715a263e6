// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Memory over a long run: the demo's seven modes driven tick after tick with
// a repaint each, then random resizes and AALevel writes with a paint each.
// A display on a lab bench runs for weeks, so what the heap holds must not
// grow with the number of ticks. Prints the heap in use (glibc's mallinfo2)
// at the start, after a warm-up and at the end, and the time of the last
// stretch of work against the same work right after the warm-up.

#include "DemoPage.h"
#include "DemoWidgets.h"
#include "MainWindow.h"
#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <random>

using namespace Quorvel;

namespace {

constexpr int ModeCount = 7;
// Every mode runs 100 ticks in turn, so the warm-up visits all seven.
constexpr int TicksPerVisit = 100;
constexpr int SoakTicks = 105'000;
constexpr int WarmUpTicks = 1'000;
constexpr int ChurnSteps = 10'000;
constexpr int WarmUpSteps = 1'000;
// The stretch timed right after the warm-up and again at the end.
constexpr int TimedTicks = 10'000;
constexpr int TimedSteps = 2'000;
constexpr long long GrowthTarget = 64 * 1024;
// Sizes the churn picks from, within what a window of the demo shows.
constexpr int LeastSide = 20;
constexpr int MostWidth = 400;
constexpr int MostHeight = 150;
constexpr int MostAALevel = 6;
constexpr unsigned ChurnSeed = 18;

using TClock = std::chrono::steady_clock;

long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// What one soak measured.
struct TFigures
{
    const char *Name = "";
    int Steps = 0;
    long long Start = 0;
    long long AfterWarmUp = 0;
    long long End = 0;
    double EarlySeconds = 0; // the timed stretch right after the warm-up
    double LateSeconds = 0; // the same number of steps at the end
};

TFigures g_ticks { "demo modes, ticks with a repaint", SoakTicks };
TFigures g_churn { "resizes and AALevel writes with a paint", ChurnSteps };

double Seconds(TClock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Runs step(i) for every i below figures.Steps and fills in the figures;
// settle() brings the subject to the same state before each heap reading.
template <typename Step, typename Settle> void Soak(TFigures &figures, int warmUp, int timed, Step step, Settle settle)
{
    const auto heapInUse = [&settle] {
        settle();
        QApplication::processEvents();
        return HeapInUse();
    };
    figures.Start = heapInUse();
    TClock::time_point stretchStart;
    for (int i = 0; i < figures.Steps; ++i) {
        if (i == warmUp || i == figures.Steps - timed)
            stretchStart = TClock::now();
        step(i);
        QApplication::processEvents();
        if (i + 1 == warmUp)
            figures.AfterWarmUp = heapInUse();
        if (i + 1 == warmUp + timed)
            figures.EarlySeconds = Seconds(TClock::now() - stretchStart);
    }
    figures.LateSeconds = Seconds(TClock::now() - stretchStart);
    figures.End = heapInUse();
}

void ReportCounters(benchmark::State &state, const TFigures &figures)
{
    state.counters["heap_start_KiB"] = double(figures.Start) / 1024;
    state.counters["heap_end_KiB"] = double(figures.End) / 1024;
    state.counters["growth_B"] = double(figures.End - figures.AfterWarmUp);
}

// The window with its timer stopped: every tick comes from here.
struct TShownForm
{
    TShownForm()
    {
        form.findChild<QTimer *>(QStringLiteral("Timer"))->stop();
        form.show();
        QApplication::processEvents();
    }
    TForm1 form;
};

void BM_DemoModesSoak(benchmark::State &state)
{
    TShownForm shown;
    TForm1 &form = shown.form;
    auto *page = form.findChild<TDemoPage *>(QStringLiteral("TabSheet5"));
    auto *modes = page->findChild<TRadioGroup *>(QStringLiteral("rgDemo"));
    for (auto _ : state)
        Soak(
            g_ticks, WarmUpTicks, TimedTicks,
            [&form, page, modes](int tick) {
                if (tick % TicksPerVisit == 0) {
                    modes->SetItemIndex(tick / TicksPerVisit % ModeCount);
                    page->SwitchMode();
                }
                page->Step();
                form.Display()->repaint();
            },
            [] {});
    ReportCounters(state, g_ticks);
}
BENCHMARK(BM_DemoModesSoak)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ResizeAndAALevelChurn(benchmark::State &state)
{
    TShownForm shown;
    TQuorvel &display = *shown.form.Display();
    std::mt19937 random(ChurnSeed);
    std::uniform_int_distribution<int> width(LeastSide, MostWidth);
    std::uniform_int_distribution<int> height(LeastSide, MostHeight);
    std::uniform_int_distribution<int> level(0, MostAALevel);
    // The pictures follow the size and the level, so the heap is read at
    // the ones the display started with.
    const QSize size = display.size();
    const quint8 aaLevel = display.AALevel();
    for (auto _ : state)
        Soak(
            g_churn, WarmUpSteps, TimedSteps,
            [&](int) {
                display.resize(width(random), height(random));
                display.SetAALevel(quint8(level(random)));
                display.repaint();
            },
            [&] {
                display.resize(size);
                display.SetAALevel(aaLevel);
                display.repaint();
            });
    ReportCounters(state, g_churn);
}
BENCHMARK(BM_ResizeAndAALevelChurn)->Iterations(1)->Unit(benchmark::kSecond);

void PrintFigures(const TFigures &figures, int warmUp, int timed)
{
    if (figures.End == 0)
        return;
    const long long growth = figures.End - figures.AfterWarmUp;
    std::printf("%s, %d of them:\n", figures.Name, figures.Steps);
    std::printf("  heap in use at start %lld B, after %d %lld B, at end %lld B\n", figures.Start, warmUp,
        figures.AfterWarmUp, figures.End);
    std::printf("  growth after the first %d: %lld B (target under %lld B): %s\n", warmUp, growth, GrowthTarget,
        growth < GrowthTarget ? "met" : "MISSED");
    std::printf("  time of the last %d / time of the %d after the first %d: %.2f (about 1 when nothing grows)\n", timed,
        timed, warmUp, figures.LateSeconds / figures.EarlySeconds);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintFigures(g_ticks, WarmUpTicks, TimedTicks);
    PrintFigures(g_churn, WarmUpSteps, TimedSteps);
    benchmark::Shutdown();
    return 0;
}
