// Engine speed at the big picture size (470 × 416), light 100/100/100 %, exposure 10, magnification 3,
// 100 µm apertures, single and 5 × 5 arrays, on one thread (the CPU time Google Benchmark reports is that of
// the calling thread, so a picture split between threads would seem cheaper than it is; bench_resolution times
// the threads by the wall clock).
//
//   BM_Photo     a whole PHOTO picture
//   BM_Dot       a whole DOT picture, background noise included
//   BM_DotFloor  a part of the same DOT picture's work alone: the same random draws, each dot a plain store of
//                one colour (no read-back, no mixing, no marks), with the channel values worked out beforehand.
//                Every step it takes the DOT picture takes too, so it is a lower bound of BM_Dot
//   BM_PhotoChosenWavelengths  the PHOTO picture with the lights at 633, 532 and 450 nm: the same cost as
//                BM_Photo
//   BM_PhotoWhiteLight  the PHOTO picture in white light (81 wavelengths, each in its true colour)

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/J1.h"
#include "engine/Patterns.h"
#include "frame/LightOptions.h"
#include "frame/startup/Startup.h"

#include "BenchSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace ondix;
using namespace ondix::benchmarks;

constexpr int kWidth = 470;
constexpr int kHeight = 416;

void Label(benchmark::State &bench, int kind, int count)
{
    bench.SetLabel(CaseName(kind, count));
}

void TimePattern(benchmark::State &bench, std::uint8_t patternKind, const LightOptions &light = {})
{
    const int kind = static_cast<int>(bench.range(0));
    const int count = static_cast<int>(bench.range(1));
    SimulationState state = Settings(kind, count, patternKind);
    ApplyWavelengths(state, light);
    RandomSource random;
    const PatternRaster black(kWidth, kHeight);
    PatternRaster raster = black;
    for (auto _ : bench) {
        bench.PauseTiming();
        raster = black; // MAKE hands the engine a black raster
        bench.ResumeTiming();
        MakePattern(state, raster, random, Tables(), light, 1);
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    Label(bench, kind, count);
}

void BM_Photo(benchmark::State &bench)
{
    TimePattern(bench, kPhoto);
}

void BM_PhotoChosenWavelengths(benchmark::State &bench)
{
    LightOptions light;
    light.wavelengthNm = { 633, 532, 450 };
    TimePattern(bench, kPhoto, light);
}

void BM_PhotoWhiteLight(benchmark::State &bench)
{
    LightOptions light;
    light.whiteLight = true;
    TimePattern(bench, kPhoto, light);
}

void BM_Dot(benchmark::State &bench)
{
    TimePattern(bench, kDot);
}

// The floor: the draws and one plain store per dot. Noise: two draws and one store per dot, as drawn. Slit: two
// draws (one per side) and one store per pass of each light. Rectangle and circle: per dot two draws and one
// store of the light's colour, where the picture reads the pixel back and mixes the light into it.
void Noise(const SimulationState &state, PatternRaster &raster, RandomSource &random)
{
    const int dots = 10 * state.ExposureTime * 100;
    for (int light = 0; light < 3; ++light)
        for (int n = 0; n < dots; ++n) {
            const int y = static_cast<int>(random.RandomBelow(2 * state.PatternCentreY));
            const int x = static_cast<int>(random.RandomBelow(2 * state.PatternCentreX));
            raster.setPixel(x, y, colours::Blue);
        }
}

const Rgb kLightColour[3] = { colours::Red, colours::Green, colours::Blue };

void BM_DotFloor(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const int count = static_cast<int>(bench.range(1));
    SimulationState state = Settings(kind, count, kDot);
    RandomSource random;
    const PatternRaster black(kWidth, kHeight);
    PatternRaster raster = black;
    MakePattern(state, raster, random, Tables()); // sets the centre and the circle radius
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    std::vector<Rgb> columns;
    QuadrantValues grid;
    if (kind == kSlit)
        columns = SlitColumnValues(state, cx);
    else
        grid = kind == kCircle ? CircleQuadrantValues(state, Tables()) : RectangleQuadrantValues(state);

    for (auto _ : bench) {
        bench.PauseTiming();
        raster = black;
        bench.ResumeTiming();
        if (kind == kSlit) {
            const std::uint32_t height = kHeight;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const int values[3] = { columns[i].r, columns[i].g, columns[i].b };
                for (int v : values)
                    for (int pass = 0; pass <= 10 * v; ++pass) {
                        raster.setPixel(
                            cx - static_cast<int>(i), static_cast<int>(random.RandomBelow(height)), colours::Red);
                        raster.setPixel(
                            cx + static_cast<int>(i), static_cast<int>(random.RandomBelow(height)), colours::Red);
                    }
            }
        } else {
            Noise(state, raster, random);
            for (int j = 0; j < grid.rows; ++j)
                for (int i = 0; i < grid.columns; ++i) {
                    if (!grid.isDrawn(i, j))
                        continue;
                    const Rgb v = grid.at(i, j);
                    const int values[3] = { v.r, v.g, v.b };
                    for (int light = 0; light < 3; ++light) {
                        const int passes = DotPasses(values[light]);
                        if (passes == 0)
                            continue;
                        for (int pass = 0; pass <= passes; ++pass)
                            for (int q = 0; q < 4; ++q) {
                                const int dx = i + static_cast<int>(random.RandomBelow(i == 0 ? 2 : 3));
                                const int dy = j + static_cast<int>(random.RandomBelow(j == 0 ? 2 : 3));
                                const int x = q < 2 ? cx + dx : cx - dx;
                                const int y = q % 2 == 0 ? cy + dy : cy - dy;
                                raster.setPixel(x, y, kLightColour[light]);
                            }
                    }
                }
        }
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    Label(bench, kind, count);
}

void Shapes(benchmark::internal::Benchmark *b)
{
    for (int kind : { kSlit, kCircle, kRectangle })
        for (int count : { 1, 5 })
            b->Args({ kind, count });
    b->Unit(benchmark::kMillisecond);
    // On a shared machine the fastest repetition is the best estimate of the undisturbed time.
    b->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK(BM_Photo)->Apply(Shapes);
BENCHMARK(BM_PhotoChosenWavelengths)->Apply(Shapes);
BENCHMARK(BM_PhotoWhiteLight)->Apply(Shapes);
BENCHMARK(BM_Dot)->Apply(Shapes);
BENCHMARK(BM_DotFloor)->Apply(Shapes);
