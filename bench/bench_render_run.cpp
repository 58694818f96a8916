// A whole `ondix-render --resolution 8 --big -o picture.ppm` run, wall clock, in nanoseconds per output pixel
// (3760 × 3328), beside the two parts of it no renderer can avoid on this machine:
//
//   BM_RenderRun          the program started, the picture computed on every core and the PPM written safely
//                         (complete beside its place, flushed to the disk, renamed over the older file)
//   BM_ProcessStartFloor  starting the program and loading its libraries, with nothing to do (`--help`)
//   BM_FileWriteFloor     in one process: a new raster of that size filled and written as the renderer writes
//                         its PPM (same header, same safe writer) - the memory and the disk, without the physics
//
// Settings as in ondix_bench: light 100/100/100 %, exposure 10, magnification 3, 100 µm apertures (5 × 5
// arrays 500 µm apart).

#include "engine/PatternRaster.h"
#include "frame/SafeFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

extern char **environ;

namespace {

using namespace ondix;

constexpr int kWidth = 470 * 8;
constexpr int kHeight = 416 * 8;

/// A folder of its own for the pictures, removed at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ondix-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        if (!m_path.empty())
            std::filesystem::remove_all(m_path);
    }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Runs the renderer with the arguments, its standard output and errors thrown away; true when it succeeded.
bool runRenderer(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), ONDIX_RENDER_EXECUTABLE);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PerOutputPixel(benchmark::State &bench)
{
    bench.counters["ns_per_px"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RenderRun(benchmark::State &bench)
{
    const char *kinds[] = { "slit", "circle", "rectangle" };
    const std::string kind = kinds[bench.range(0)];
    const std::string count = std::to_string(bench.range(1));
    ScratchFolder folder;
    const std::string output = (folder.path() / "picture.ppm").string();
    for (auto _ : bench) {
        if (!runRenderer({ "--aperture", kind, "--nhor", count, "--nver", count, "--dhor", "100", "--dver", "100",
                "--Dhor", "500", "--Dver", "500", "--red", "100", "--green", "100", "--blue", "100", "--exposure",
                "10", "--big", "--resolution", "8", "-o", output })) {
            bench.SkipWithError("ondix-render failed");
            break;
        }
    }
    bench.SetLabel(kind + (count == "1" ? " single" : " 5x5"));
    PerOutputPixel(bench);
}

void BM_ProcessStartFloor(benchmark::State &bench)
{
    for (auto _ : bench) {
        if (!runRenderer({ "--help" })) {
            bench.SkipWithError("ondix-render --help failed");
            break;
        }
    }
    PerOutputPixel(bench);
}

void BM_FileWriteFloor(benchmark::State &bench)
{
    ScratchFolder folder;
    const std::filesystem::path output = folder.path() / "picture.ppm";
    const std::string header = "P6\n" + std::to_string(kWidth) + ' ' + std::to_string(kHeight) + "\n255\n";
    const std::vector<std::uint8_t> row(static_cast<std::size_t>(kWidth) * 3, 0x80);
    for (auto _ : bench) {
        PatternRaster raster(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(raster.row(y), row.data(), row.size());
        const std::string_view pieces[] = { header,
            std::string_view(reinterpret_cast<const char *>(raster.bytes().data()), raster.bytes().size()) };
        StagedFile staged(output, std::span<const std::string_view>(pieces), LinkPolicy::WriteThrough);
        if (!staged.result().ok() || !staged.commit().ok()) {
            bench.SkipWithError("the picture could not be written");
            break;
        }
    }
    PerOutputPixel(bench);
}

void Timing(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    // On a shared machine the fastest repetition is the best estimate of the undisturbed time.
    b->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK(BM_RenderRun)
    ->ArgsProduct({ { 0, 1, 2 }, { 1, 5 } })
    ->Apply(Timing);
BENCHMARK(BM_ProcessStartFloor)->Apply(Timing);
BENCHMARK(BM_FileWriteFloor)->Apply(Timing);
