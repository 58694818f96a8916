// Speed of the image behind a second lens at the big size (470 × 416), wall clock in milliseconds:
//
//   BM_ImageAfterFilterChange  the image painted again after the filter in the focal plane changed (iris, stop
//                              and slit taking turns), the focal-plane field of the aperture and the painting's
//                              memory kept, as the window does while a filter is dragged; three lights, on 1 and
//                              on 2 threads
//   BM_ImagingPath             the focal-plane field worked out anew, as after a change of the aperture
//
// Apertures: the designed 5-slit grating, 5 × 5 circles and 5 × 5 rectangles of ondix_bench's settings (100 µm,
// 500 µm apart), and the shape "hexagon:100".

#include "engine/imaging/ImageFormation.h"
#include "engine/shapes/ShapeLibrary.h"

#include "BenchSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace ondix;
using namespace ondix::benchmarks;

constexpr int kBigWidth = 470;
constexpr int kBigHeight = 416;

/// The benchmarks' apertures by number: the designed slits, rectangles and circles, then the hexagon.
constexpr int kHexagon = 3;

ApertureShape Aperture(int aperture)
{
    if (aperture == kHexagon)
        return *ParseShapeText("hexagon:100").shape;
    return DesignedApertureShape(Settings(aperture, 5));
}

void Label(benchmark::State &bench, int aperture, int threads)
{
    const char *const names[] = { "5 slits", "5 x 5 circles", "5 x 5 rectangles", "hexagon:100" };
    bench.SetLabel(
        std::string(names[aperture]) + ", " + std::to_string(threads) + " thread" + (threads > 1 ? "s" : ""));
}

void BM_ImageAfterFilterChange(benchmark::State &bench)
{
    const int aperture = static_cast<int>(bench.range(0));
    const int threads = static_cast<int>(bench.range(1));
    const SimulationState state = Settings(kCircle, 5);
    const ApertureShape shape = Aperture(aperture);
    const ImagingPath path(shape, ImageGridFor(shape, kBigWidth, kBigHeight), threads);
    const ImageFilter filters[] = { *ParseFilterText("iris:4").filter, *ParseFilterText("stop:1").filter,
        *ParseFilterText("slit:2,30").filter };
    PatternRaster raster(kBigWidth, kBigHeight);
    ImageWorkspace workspace;
    std::size_t turn = 0;
    for (auto _ : bench) {
        PaintImage(state, path, filters[turn], LightOptions {}, raster, threads, &workspace);
        turn = (turn + 1) % std::size(filters);
        benchmark::DoNotOptimize(raster.bytes().data());
    }
    Label(bench, aperture, threads);
}
BENCHMARK(BM_ImageAfterFilterChange)
    ->ArgsProduct({ { kSlit, kCircle, kRectangle, kHexagon }, { 1, 2 } })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ImagingPath(benchmark::State &bench)
{
    const int aperture = static_cast<int>(bench.range(0));
    const int threads = static_cast<int>(bench.range(1));
    const ApertureShape shape = Aperture(aperture);
    const ImageGrid grid = ImageGridFor(shape, kBigWidth, kBigHeight);
    for (auto _ : bench) {
        const ImagingPath path(shape, grid, threads);
        benchmark::DoNotOptimize(&path);
    }
    Label(bench, aperture, threads);
}
BENCHMARK(BM_ImagingPath)
    ->ArgsProduct({ { kSlit, kCircle, kRectangle, kHexagon }, { 1, 2 } })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
