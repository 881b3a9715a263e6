// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ReduceBitmap.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

using namespace Quorvel;

// Every run reduces into a target of the size of a large display, so the
// source grows with the factor; at factor 5 it is 3000 x 600 pixels, the
// buffer the read pass walks too.
constexpr int kTargetWidth = 600;
constexpr int kTargetHeight = 120;
constexpr int kReadPassFactor = 5;

static QImage randomImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(12345);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = QRgb(random()) | 0xff000000u;
    }
    return image;
}

static QImage sourceFor(int factor) { return randomImage(kTargetWidth * factor, kTargetHeight * factor); }

// The straightforward loop the optimised reduction has to match bit for bit.
static void referenceReduce(const QImage &source, QImage &target, int factor)
{
    const int blockPixels = factor * factor;
    for (int y = 0; y < target.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int row = 0; row < factor; ++row) {
                const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y * factor + row));
                for (int column = 0; column < factor; ++column) {
                    const QRgb pixel = in[x * factor + column];
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            }
            out[x] = qRgb(red / blockPixels, green / blockPixels, blue / blockPixels);
        }
    }
}

// The baseline: one pass that sums every byte of the factor 5 source. The
// bytes go in fixed chunks because GCC at -O2 vectorises only loops that need
// no scalar remainder; as one plain loop the pass stays scalar and runs at a
// fraction of this speed.
constexpr qsizetype kReadChunk = 64;

static void BM_ReadPass(benchmark::State &state)
{
    const QImage source = sourceFor(kReadPassFactor);
    const uchar *bytes = source.constBits();
    const qsizetype size = source.sizeInBytes();
    for (auto _ : state) {
        unsigned sum = 0;
        qsizetype i = 0;
        for (; i + kReadChunk <= size; i += kReadChunk) {
            for (qsizetype j = 0; j < kReadChunk; ++j)
                sum += bytes[i + j];
        }
        for (; i < size; ++i)
            sum += bytes[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadPass);

// The same pass eight bytes at a time. The byte sum above is bound by its
// widening arithmetic; this one comes closer to what the memory delivers.
static void BM_ReadPassWords(benchmark::State &state)
{
    const QImage source = sourceFor(kReadPassFactor);
    const uchar *bytes = source.constBits();
    const qsizetype size = source.sizeInBytes();
    for (auto _ : state) {
        quint64 sum = 0;
        for (qsizetype i = 0; i + qsizetype(sizeof(quint64)) <= size; i += sizeof(quint64)) {
            quint64 word;
            std::memcpy(&word, bytes + i, sizeof word);
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadPassWords);

template <void (*Reduce)(const QImage &, QImage &, int)> static void reduceBenchmark(benchmark::State &state)
{
    const int factor = int(state.range(0));
    const QImage source = sourceFor(factor);
    QImage target(kTargetWidth, kTargetHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        Reduce(source, target, factor);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * source.sizeInBytes());
}

static void BM_ReduceBitmap(benchmark::State &state) { reduceBenchmark<ReduceBitmap>(state); }
BENCHMARK(BM_ReduceBitmap)->DenseRange(2, 5);

static void BM_ReferenceReduce(benchmark::State &state) { reduceBenchmark<referenceReduce>(state); }
BENCHMARK(BM_ReferenceReduce)->DenseRange(2, 5);

// Keeps the source throughput of every run (the median when the runs are
// repeated) so that main can relate them to the read pass.
class ThroughputReporter : public benchmark::ConsoleReporter
{
public:
    ThroughputReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const auto rate = run.counters.find("bytes_per_second");
            if ((single || median) && rate != run.counters.end())
                throughput[run.run_name.str()] = rate->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> throughput;
};

struct Baseline
{
    const char *run;
    const char *label;
};

constexpr Baseline kBaselines[] = {
    { "BM_ReadPass", "read pass" },
    { "BM_ReadPassWords", "word read pass" },
};

static void printRatios(const std::map<std::string, double> &throughput)
{
    for (const Baseline &baseline : kBaselines) {
        const auto base = throughput.find(baseline.run);
        if (base == throughput.end())
            continue;
        for (const char *reduction : { "ReduceBitmap", "ReferenceReduce" }) {
            for (int factor = 2; factor <= kReadPassFactor; ++factor) {
                const auto run = throughput.find("BM_" + std::string(reduction) + "/" + std::to_string(factor));
                if (run != throughput.end()) {
                    std::printf("%s A=%d / %s throughput: %.2f\n", reduction, factor, baseline.label,
                        run->second / base->second);
                }
            }
        }
    }
}

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ThroughputReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.throughput);
    return 0;
}
