// Speed of the bench without a lens at the big picture size (470 × 416), all three lights lit, PHOTO:
// the whole picture from the settings, for slit gratings, rectangle arrays and circle arrays of 5 (× 5)
// apertures of 100 µm at 500 µm, at the designed 1 m and at the nearest screen, 5 cm, and at magnification 3
// (the start-up one) and 1 (the widest view, the largest transforms).
//
//   BM_LensFree  the picture as the window's MAKE makes it without a lens

#include "engine/J1.h"
#include "engine/nearfield/Bench.h"
#include "frame/startup/Startup.h"

#include "BenchSettings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ondix;

constexpr int kWidth = 470;
constexpr int kHeight = 416;

/// A grating of 5 slits, or a 5 × 5 array, at the magnification.
SimulationState Settings(int kind, int magnification)
{
    SimulationState state = benchmarks::Settings(kind, 5);
    state.Magnification = magnification;
    state.PixelsPerMetre = PixelsPerMetreFor(magnification);
    state.Nver = kind == kSlit ? 1 : 5;
    return state;
}

void BM_LensFree(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const double distance = static_cast<double>(bench.range(1)) / 100.0;
    const int magnification = static_cast<int>(bench.range(2));
    const J1Tables j1 = J1TablesInMemory();
    for (auto _ : bench) {
        SimulationState state = Settings(kind, magnification);
        PatternRaster raster(kWidth, kHeight);
        RandomSource random;
        MakeBenchPattern(state, raster, random, j1, LightOptions {}, BenchSettings { distance, false });
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    const char *name = kind == kSlit ? "slits" : kind == kCircle ? "circles" : "rectangles";
    bench.SetLabel(std::string(name) + " at " + std::to_string(bench.range(1)) + " cm, magnification "
        + std::to_string(magnification));
}

} // namespace

BENCHMARK(BM_LensFree)
    ->ArgsProduct({ { ondix::kSlit, ondix::kRectangle, ondix::kCircle }, { 100, 5 }, { 3, 1 } })
    ->Unit(benchmark::kMillisecond);
