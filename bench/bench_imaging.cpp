// Speed of the image behind a second lens at the big size (470 × 416), wall clock in milliseconds:
//
//   BM_ImageAfterFilterChange  the image painted again after the filter in the focal plane changed (an iris and
//                              a stop taking turns), the focal-plane field of the aperture kept: what a drag of
//                              the filter costs; three lights, on 1 and on 2 threads
//   BM_ImagingPath             the focal-plane field worked out anew, as after a change of the aperture
//
// Apertures: the designed 5-slit grating and 5 × 5 circles of ondix_bench's settings (100 µm, 500 µm apart).

#include "engine/imaging/ImageFormation.h"

#include "BenchSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace ondix;
using namespace ondix::benchmarks;

constexpr int kBigWidth = 470;
constexpr int kBigHeight = 416;

void Label(benchmark::State &bench, int kind, int threads)
{
    bench.SetLabel(std::string(kind == kSlit ? "5 slits" : "5 x 5 circles") + ", " + std::to_string(threads) + " thread"
        + (threads > 1 ? "s" : ""));
}

void BM_ImageAfterFilterChange(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const int threads = static_cast<int>(bench.range(1));
    const SimulationState state = Settings(kind, 5);
    const ApertureShape shape = DesignedApertureShape(state);
    const ImagingPath path(shape, ImageGridFor(shape, kBigWidth, kBigHeight), threads);
    const ImageFilter filters[2] = { *ParseFilterText("iris:4").filter, *ParseFilterText("stop:1").filter };
    PatternRaster raster(kBigWidth, kBigHeight);
    int turn = 0;
    for (auto _ : bench) {
        PaintImage(state, path, filters[turn], LightOptions {}, raster, threads);
        turn = 1 - turn;
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    Label(bench, kind, threads);
}
BENCHMARK(BM_ImageAfterFilterChange)
    ->ArgsProduct({ { kSlit, kCircle }, { 1, 2 } })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ImagingPath(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const int threads = static_cast<int>(bench.range(1));
    const ApertureShape shape = DesignedApertureShape(Settings(kind, 5));
    const ImageGrid grid = ImageGridFor(shape, kBigWidth, kBigHeight);
    for (auto _ : bench) {
        const ImagingPath path(shape, grid, threads);
        benchmark::DoNotOptimize(&path);
    }
    Label(bench, kind, threads);
}
BENCHMARK(BM_ImagingPath)->ArgsProduct({ { kSlit, kCircle }, { 1, 2 } })->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
