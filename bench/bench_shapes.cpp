// Speed of the pictures of any shape, wall clock (the rows run on several threads), in milliseconds:
//
//   BM_ShapePhoto     each shape of the library with its default sizes as a PHOTO picture, normal (336 × 297)
//                     and big (470 × 416), on 1 and on 2 threads
//   BM_MaskPhoto      a 1024 × 1024 bitmap mask (a ring of random greys, 1 mm wide) as a PHOTO picture, the same
//                     sizes and threads; the transform of its rows, made once per picture, is timed with it
//   BM_DesignedPhoto  the designed single slit, rectangle and circle (100 µm) beside them; the rectangle is the
//                     yardstick of the shapes
//
// The machine's other work stretches the wall clock of a long picture more than that of a short one; the CPU
// time of one thread is the steadier comparison.
//
// Settings as in ondix_bench: light 100/100/100 %, exposure 10, magnification 3. Each picture is handed a black
// raster made outside the timing.

#include "engine/Patterns.h"
#include "engine/shapes/ShapeLibrary.h"
#include "frame/LightOptions.h"

#include "BenchSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace ondix;
using namespace ondix::benchmarks;

constexpr int kSizes[2][2] = { { 336, 297 }, { 470, 416 } };
constexpr int kDesignedKinds[] = { kSlit, kRectangle, kCircle };

std::string SizeLabel(int big, int threads)
{
    return std::string(big ? "big" : "normal") + ", " + std::to_string(threads) + " thread" + (threads > 1 ? "s" : "");
}

/// The default text of every library shape ("hexagon:100").
std::vector<std::string> LibraryTexts()
{
    std::vector<std::string> texts;
    for (const ShapeLibraryEntry &entry : ShapeLibrary()) {
        std::vector<double> sizes;
        for (const ShapeParameter &parameter : entry.parameters)
            sizes.push_back(parameter.defaultValue);
        texts.push_back(ShapeText(entry.name, sizes));
    }
    return texts;
}

void TimeShape(benchmark::State &bench, const ApertureShape &shape, const std::string &name)
{
    const int big = static_cast<int>(bench.range(1));
    const int threads = static_cast<int>(bench.range(2));
    SimulationState state = Settings(kRectangle, 1);
    RandomSource random;
    const PatternRaster black(kSizes[big][0], kSizes[big][1]);
    PatternRaster raster = black;
    for (auto _ : bench) {
        bench.PauseTiming();
        raster = black;
        bench.ResumeTiming();
        MakeShapePattern(state, raster, random, shape, LightOptions {}, threads);
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    bench.SetLabel(name + ", " + SizeLabel(big, threads));
}

void BM_ShapePhoto(benchmark::State &bench)
{
    const std::string text = LibraryTexts()[static_cast<std::size_t>(bench.range(0))];
    TimeShape(bench, *ParseShapeText(text).shape, text);
}

ApertureShape GreyRing()
{
    constexpr int kSide = 1024;
    ShapeMask mask { kSide, kSide, std::vector<double>(kSide * kSide, 0.0), 1e-3 };
    std::uint32_t seed = 1;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double r = std::hypot(x - 511.5, y - 511.5);
            if (r < 500 && r > 300)
                mask.transmission[static_cast<std::size_t>(y) * kSide + x] = (seed >> 8) % 256 / 255.0;
        }
    return ShapeOfMask(std::move(mask));
}

void BM_MaskPhoto(benchmark::State &bench)
{
    static const ApertureShape ring = GreyRing();
    TimeShape(bench, ring, "1024² mask");
}

void BM_DesignedPhoto(benchmark::State &bench)
{
    const int big = static_cast<int>(bench.range(1));
    const int threads = static_cast<int>(bench.range(2));
    const int kind = kDesignedKinds[bench.range(0)];
    SimulationState state = Settings(kind, 1);
    RandomSource random;
    const PatternRaster black(kSizes[big][0], kSizes[big][1]);
    PatternRaster raster = black;
    for (auto _ : bench) {
        bench.PauseTiming();
        raster = black;
        bench.ResumeTiming();
        MakePattern(state, raster, random, Tables(), LightOptions {}, threads);
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    bench.SetLabel("designed " + CaseName(kind, 1) + ", " + SizeLabel(big, threads));
}

void SizesAndThreads(benchmark::internal::Benchmark *b, int cases)
{
    for (int n = 0; n < cases; ++n)
        for (int big : { 0, 1 })
            for (int threads : { 1, 2 })
                b->Args({ n, big, threads });
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_DesignedPhoto)->Apply([](benchmark::internal::Benchmark *b) { SizesAndThreads(b, 3); });
BENCHMARK(BM_ShapePhoto)->Apply([](benchmark::internal::Benchmark *b) {
    SizesAndThreads(b, static_cast<int>(LibraryTexts().size()));
});
BENCHMARK(BM_MaskPhoto)->Apply([](benchmark::internal::Benchmark *b) { SizesAndThreads(b, 1); });
