// Engine speed on large pictures, in nanoseconds per pixel, wall clock (the rows run on several threads):
//
//   BM_Photo4096        a 4096 × 4096 PHOTO picture of every aperture kind, on 1 and on 2 threads, engine
//                       only (the black raster it is handed is made outside the timing)
//   BM_PhotoResolution  the big picture (470 × 416) at resolution N, on every core: what
//                       `ondix-render --resolution N --big` asks of the engine, the new raster included
//   BM_FillFloor        writing every pixel of a raster of that size once, a row at a time, on one thread:
//                       the least any picture of that size can cost, beside which the others are read; into
//                       a raster that exists (beside BM_Photo4096) and into a new one (beside
//                       BM_PhotoResolution, which makes its raster too)
//
// Settings as in ondix_bench: light 100/100/100 %, exposure 10, magnification 3, 100 µm apertures (5 × 5
// arrays 500 µm apart). The magnification grows with the picture so that it shows the same angles.

#include "engine/J1.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
#include "frame/startup/Startup.h"

#include "BenchSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using namespace ondix;
using namespace ondix::benchmarks;

constexpr int kBigWidth = 470;
constexpr int kBigHeight = 416;
constexpr int kSide = 4096;

void PerPixel(benchmark::State &bench, long long pixels)
{
    bench.counters["ns_per_px"] = benchmark::Counter(
        static_cast<double>(pixels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Photo4096(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const int count = static_cast<int>(bench.range(1));
    const int threads = static_cast<int>(bench.range(2));
    SimulationState state = Settings(kind, count);
    // The big picture's angles spread over 4096 pixels.
    state.PixelsPerMetre = state.PixelsPerMetre * (static_cast<double>(kSide) / kBigWidth);
    RandomSource random;
    const PatternRaster black(kSide, kSide);
    PatternRaster raster = black;
    for (auto _ : bench) {
        bench.PauseTiming();
        raster = black; // MAKE hands the engine a black raster
        bench.ResumeTiming();
        MakePattern(state, raster, random, Tables(), LightOptions {}, threads);
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    bench.SetLabel(CaseName(kind, count) + ", " + std::to_string(threads) + " thread" + (threads > 1 ? "s" : ""));
    PerPixel(bench, static_cast<long long>(kSide) * kSide);
}

void BM_PhotoResolution(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const int count = static_cast<int>(bench.range(1));
    const int resolution = static_cast<int>(bench.range(2));
    for (auto _ : bench) {
        SimulationState state = Settings(kind, count);
        RandomSource random;
        PatternRaster raster
            = MakePatternAtResolution(state, kBigWidth, kBigHeight, resolution, random, Tables(), LightOptions {});
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    bench.SetLabel(CaseName(kind, count) + ", resolution " + std::to_string(resolution));
    PerPixel(bench, static_cast<long long>(kBigWidth) * resolution * kBigHeight * resolution);
}

void BM_FillFloor(benchmark::State &bench)
{
    const int width = static_cast<int>(bench.range(0));
    const int height = static_cast<int>(bench.range(1));
    const bool newRaster = bench.range(2) != 0;
    const std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3, 0x80);
    PatternRaster existing(width, height);
    for (auto _ : bench) {
        PatternRaster fresh(newRaster ? width : 0, newRaster ? height : 0);
        PatternRaster &raster = newRaster ? fresh : existing;
        for (int y = 0; y < height; ++y)
            std::memcpy(raster.row(y), row.data(), row.size());
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    bench.SetLabel(std::to_string(width) + " x " + std::to_string(height) + (newRaster ? ", new raster" : ""));
    PerPixel(bench, static_cast<long long>(width) * height);
}

void Kinds(benchmark::internal::Benchmark *b, std::initializer_list<int> thirds)
{
    for (int kind : { kSlit, kCircle, kRectangle })
        for (int count : { 1, 5 })
            for (int third : thirds)
                b->Args({ kind, count, third });
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    // On a shared machine the fastest repetition is the best estimate of the undisturbed time.
    b->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK(BM_Photo4096)->Apply([](benchmark::internal::Benchmark *b) { Kinds(b, { 1, 2 }); });
BENCHMARK(BM_PhotoResolution)->Apply([](benchmark::internal::Benchmark *b) { Kinds(b, { 1, 4, 8 }); });
BENCHMARK(BM_FillFloor)
    ->Args({ kSide, kSide, 0 })
    ->Args({ kBigWidth * 4, kBigHeight * 4, 1 })
    ->Args({ kBigWidth * 8, kBigHeight * 8, 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
