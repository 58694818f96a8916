#include "../core/FullDisk.h"
#include "../core/RefuseUnnamedFiles.h"
#include "../core/TempDir.h"

#include "frame/Checksum.h"
#include "pattern_window/PatternSet.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using ondix::test::namesIn;
using ondix::test::TempDir;

std::string quoted(const std::string &text)
{
    std::string result = "'";
    for (char c : text)
        result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct RenderRun {
    int exitStatus = -1;
    std::string errors;
};

RenderRun render(const TempDir &dir, const std::vector<std::string> &arguments, const std::string &environment = {})
{
    // Bounded in time: a renderer that waits on a pipe fails the test instead of hanging it.
    std::string command = environment + " timeout 120 " + quoted(ONDIX_RENDER_EXECUTABLE);
    for (const auto &argument : arguments)
        command += ' ' + quoted(argument);
    const auto errorFile = dir / "stderr.txt";
    command += " > /dev/null 2> " + quoted(errorFile.string());
    const int status = std::system(command.c_str());
    std::ifstream in(errorFile);
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1,
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) };
}

std::string contents(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// A binary PPM (P6) as the renderer writes it.
struct Picture {
    int width = 0;
    int height = 0;
    std::string pixels;
    int red(int x, int y) const { return static_cast<unsigned char>(pixels[(y * width + x) * 3]); }
    int green(int x, int y) const { return static_cast<unsigned char>(pixels[(y * width + x) * 3 + 1]); }
    int blue(int x, int y) const { return static_cast<unsigned char>(pixels[(y * width + x) * 3 + 2]); }
};

Picture readPpm(const std::filesystem::path &file)
{
    std::istringstream in(contents(file));
    std::string magic;
    int maximum = 0;
    Picture picture;
    in >> magic >> picture.width >> picture.height >> maximum;
    in.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maximum, 255);
    picture.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height * 3));
    return picture;
}

/// Renders the setting with the extra options into the picture dir / name; the run must succeed.
void renderPicture(const TempDir &dir, const std::vector<std::string> &setting, const std::vector<std::string> &extra,
    const std::string &name)
{
    std::vector<std::string> arguments = setting;
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.insert(arguments.end(), { "-o", (dir / name).string() });
    const RenderRun run = render(dir, arguments);
    ASSERT_EQ(run.exitStatus, 0) << name << ": " << run.errors;
}

TEST(RenderCli, CentreShowsTheWorkedValues)
{
    // One 100 µm aperture in red light at exposure 3 and magnification 3. The slit's centre intensity is
    // 0.5 (channel value 150, on every row), the 100 µm square's 0.25 (75); green and blue stay dark.
    const struct {
        const char *aperture;
        bool big;
        int centreX, centreY, red;
    } cases[] = {
        { "slit", false, 168, 0, 150 },
        { "slit", false, 168, 296, 150 },
        { "slit", true, 235, 208, 150 },
        { "rectangle", false, 168, 148, 75 },
        { "rectangle", true, 235, 208, 75 },
    };
    TempDir dir;
    for (const auto &testCase : cases) {
        std::vector<std::string> arguments
            = { "--aperture", testCase.aperture, "--red", "100", "-o", (dir / "centre.ppm").string() };
        if (testCase.big)
            arguments.push_back("--big");
        ASSERT_EQ(render(dir, arguments).exitStatus, 0);
        const Picture picture = readPpm(dir / "centre.ppm");
        ASSERT_EQ(picture.width, testCase.big ? 470 : 336);
        ASSERT_EQ(picture.height, testCase.big ? 416 : 297);
        EXPECT_EQ(picture.red(testCase.centreX, testCase.centreY), testCase.red) << testCase.aperture;
        EXPECT_EQ(picture.green(testCase.centreX, testCase.centreY), 0) << testCase.aperture;
        EXPECT_EQ(picture.blue(testCase.centreX, testCase.centreY), 0) << testCase.aperture;
    }
}

TEST(RenderCli, FormatFollowsTheExtension)
{
    TempDir dir;
    ASSERT_EQ(render(dir, { "--green", "60", "-o", (dir / "a.BMP").string() }).exitStatus, 0);
    ASSERT_EQ(render(dir, { "--green", "60", "-o", (dir / "a.png").string() }).exitStatus, 0);
    EXPECT_EQ(contents(dir / "a.BMP").substr(0, 2), "BM");
    EXPECT_EQ(contents(dir / "a.png").substr(1, 3), "PNG");
}

/// The picture beside a saved pattern file is the one the pattern window's "Save" writes: the window's
/// 337 x 297 picture with the normal-size pattern in its first 336 columns and its last column black.
void expectWindowPicture(const std::filesystem::path &bitmap, const std::filesystem::path &pattern)
{
    const QImage saved(QString::fromStdString(bitmap.string()), "BMP");
    const Picture made = readPpm(pattern);
    ASSERT_EQ(saved.size(), QSize(337, 297));
    for (int y = 0; y < 297; ++y)
        for (int x = 0; x < 337; ++x)
            ASSERT_EQ(
                saved.pixel(x, y), x < 336 ? qRgb(made.red(x, y), made.green(x, y), made.blue(x, y)) : qRgb(0, 0, 0))
                << x << "," << y;
}

TEST(RenderCli, SavedPatternFileRendersTheSamePicture)
{
    TempDir dir;
    const std::vector<std::string> settings = { "--aperture", "circle", "--nhor", "2", "--nver", "3", "--dhor", "60",
        "--Dhor", "180", "--Dver", "240", "--red", "80", "--blue", "40", "--exposure", "5" };
    std::vector<std::string> direct = settings;
    direct.insert(direct.end(), { "-o", (dir / "direct.ppm").string(), "--save-bpe", (dir / "CIRC.BPE").string() });
    ASSERT_EQ(render(dir, direct).exitStatus, 0);
    EXPECT_EQ(contents(dir / "CIRC.BPE").size(), 28u);

    ASSERT_EQ(render(dir, { (dir / "CIRC.BPE").string(), "-o", (dir / "loaded.ppm").string() }).exitStatus, 0);
    EXPECT_EQ(contents(dir / "loaded.ppm"), contents(dir / "direct.ppm"));

    expectWindowPicture(dir / "CIRM.BMP", dir / "direct.ppm");
    EXPECT_FALSE(std::filesystem::exists(dir / "CIRC.BPE.settings")); // every extension is off
}

// The extensions of a run saved with --save-bpe go into the settings file beside the pattern file, and rendering
// that pattern file alone draws the same picture again.
TEST(RenderCli, SavedExtensionsComeBackWithThePatternFile)
{
    const struct {
        const char *name;
        std::vector<std::string> options;
    } cases[] = {
        { "aids and chosen light",
            { "--marks", "--ruler", "--gamma", "0.5", "--wavelengths", "633,532,450", "--true-colour" } },
        { "white light, full range", { "--aperture", "circle", "--white-light", "80", "--full-range" } },
        { "exposure", { "--physical-brightness", "--auto-exposure", "--exposure-stops=-1.5" } },
        { "bench without a lens", { "--nhor", "3", "--no-lens", "--distance", "0.5" } },
        { "a DOT picture at resolution 2", { "--type", "dot", "--aperture", "rectangle", "--resolution", "2" } },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TempDir dir;
        std::vector<std::string> direct = { "--red", "100", "--green", "60", "--magnification", "5" };
        direct.insert(direct.end(), testCase.options.begin(), testCase.options.end());
        direct.insert(direct.end(), { "-o", (dir / "direct.ppm").string(), "--save-bpe", (dir / "XY.BPE").string() });
        ASSERT_EQ(render(dir, direct).exitStatus, 0);
        std::vector<std::string> again = { (dir / "XY.BPE").string(), "-o", (dir / "again.ppm").string() };
        if (testCase.options.back() == "2") {
            again.insert(again.end(), { "--resolution", "2" }); // the resolution is no setting of a pattern
            // The picture beside it is the designed one, with the same grain.
            ASSERT_EQ(render(dir, { (dir / "XY.BPE").string(), "-o", (dir / "designed.ppm").string() }).exitStatus, 0);
            expectWindowPicture(dir / "XM.BMP", dir / "designed.ppm");
        } else {
            EXPECT_TRUE(std::filesystem::exists(dir / "XY.BPE.settings"));
        }
        const RenderRun run = render(dir, again);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(contents(dir / "again.ppm"), contents(dir / "direct.ppm"));
    }
}

TEST(RenderCli, SavedSettingsThatCannotBeCombinedAreRefusedOrLeftOut)
{
    TempDir dir;
    ASSERT_EQ(render(dir, { "--red", "100", "--no-lens", "--save-bpe", (dir / "BENCH.BPE").string() }).exitStatus, 0);
    const std::vector<std::string> curves
        = { (dir / "BENCH.BPE").string(), "--curves", "intensity", "--csv", (dir / "c.csv").string() };
    const RenderRun refused = render(dir, curves);
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_NE(refused.errors.find("leave out --no-lens or --curves (with the settings of "
                  + (dir / "BENCH.BPE").string() + ".settings; or give --no-settings to leave them out)"),
        std::string::npos)
        << refused.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "c.csv"));
    std::vector<std::string> withoutSettings = curves;
    withoutSettings.push_back("--no-settings");
    EXPECT_EQ(render(dir, withoutSettings).exitStatus, 0);

    // A settings file saved with another pattern file is noted and not used.
    ASSERT_EQ(
        render(dir, { "--red", "90", "--save-bpe", (dir / "LENS.BPE").string(), "-o", (dir / "lens.ppm").string() })
            .exitStatus,
        0);
    std::filesystem::copy_file(dir / "BENCH.BPE.settings", dir / "LENS.BPE.settings");
    const RenderRun foreign = render(dir, { (dir / "LENS.BPE").string(), "-o", (dir / "again.ppm").string() });
    EXPECT_EQ(foreign.exitStatus, 0);
    EXPECT_NE(foreign.errors.find("LENS.BPE.settings: was saved with another pattern file"), std::string::npos)
        << foreign.errors;
    EXPECT_EQ(contents(dir / "again.ppm"), contents(dir / "lens.ppm"));
}

// A display gamma lifts faint light only: black and saturated channels stay, no channel gets darker, and a
// gamma of 1 is the plain picture byte for byte.
TEST(RenderCli, GammaShowsFaintLightBrighter)
{
    TempDir dir;
    const std::vector<std::string> grating
        = { "--nhor", "3", "--Dhor", "200", "--red", "100", "--green", "100", "--exposure", "10" };
    const auto run = [&](const std::string &name, const std::vector<std::string> &extra) {
        renderPicture(dir, grating, extra, name);
    };
    run("plain.ppm", {});
    run("one.ppm", { "--gamma", "1" });
    run("half.ppm", { "--gamma", "0.5" });
    EXPECT_EQ(contents(dir / "one.ppm"), contents(dir / "plain.ppm"));

    const Picture plain = readPpm(dir / "plain.ppm");
    const Picture half = readPpm(dir / "half.ppm");
    ASSERT_EQ(half.pixels.size(), plain.pixels.size());
    int lifted = 0, saturated = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
        const int before = static_cast<unsigned char>(plain.pixels[i]);
        const int after = static_cast<unsigned char>(half.pixels[i]);
        if (before == 0 || before == 255) {
            EXPECT_EQ(after, before) << "byte " << i;
            saturated += before == 255;
        } else {
            EXPECT_GT(after, before) << "byte " << i;
            lifted += before < 64;
        }
    }
    EXPECT_GT(lifted, 0);
    EXPECT_GT(saturated, 0);
}

// The bench: the designed distance with the lens is the plain picture byte for byte; taking the lens away at
// the start-up grating's 1 m gives another picture (the near field), and the printed page says so.
TEST(RenderCli, BenchWithoutLensShowsTheNearFieldAndNamesIt)
{
    TempDir dir;
    const std::vector<std::string> grating = { "--nhor", "5", "--red", "20", "--exposure", "1" };
    const auto run = [&](const std::string &name, const std::vector<std::string> &extra) {
        renderPicture(dir, grating, extra, name);
    };
    run("plain.ppm", {});
    run("designed.ppm", { "--distance", "1" });
    run("near.ppm", { "--no-lens" });
    EXPECT_EQ(contents(dir / "designed.ppm"), contents(dir / "plain.ppm"));
    const Picture plain = readPpm(dir / "plain.ppm");
    const Picture near = readPpm(dir / "near.ppm");
    // 1.6 mm (32 pixels) from the centre the far-field picture has its bright first order; the near field
    // has next to nothing there.
    EXPECT_GT(plain.red(168 + 32, 100), 100);
    EXPECT_LT(near.red(168 + 32, 100), 0.2 * plain.red(168 + 32, 100));

    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string pdf = (dir / "page.pdf").string();
    const std::string text = (dir / "page.txt").string();
    for (const auto &[extra, line] :
        { std::pair { std::vector<std::string> { "--no-lens" }, "screen 1 m away without a lens" },
            { { "--distance", "0.5" }, "screen 0.5 m away, in the focal plane of a lens of focal length 0.5 m" } }) {
        std::vector<std::string> arguments = grating;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.insert(arguments.end(), { "--pdf", pdf });
        ASSERT_EQ(render(dir, arguments).exitStatus, 0) << line;
        ASSERT_EQ(std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()), 0);
        const std::string page = contents(dir / "page.txt");
        EXPECT_NE(page.find(line), std::string::npos) << page;
        EXPECT_LT(page.find("D hor =500um"), page.find(line)) << page;
    }
}

// The image behind a second lens: five slits 100 µm wide, 500 µm apart, imaged at 1.5 × 2100 µm over the
// picture's 336 columns (9.375 µm a pixel), so the slits lie 53.3 pixels apart, 10.7 pixels wide.
TEST(RenderCli, ImageShowsTheAperturesThroughTheFilter)
{
    TempDir dir;
    const std::vector<std::string> grating = { "--nhor", "5", "--red", "100", "--exposure", "1" };
    const auto image = [&](const std::string &name, const std::vector<std::string> &extra) {
        std::vector<std::string> arguments = grating;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.insert(
            arguments.end(), { "-o", (dir / ("pattern-" + name)).string(), "--image", (dir / name).string() });
        const RenderRun run = render(dir, arguments);
        EXPECT_EQ(run.exitStatus, 0) << name << ": " << run.errors;
        return readPpm(dir / name);
    };
    const Picture open = image("open.ppm", {});
    ASSERT_EQ(open.width, 336);
    ASSERT_EQ(open.height, 297);
    for (const int slit : { -2, -1, 0, 1, 2 })
        EXPECT_GT(open.red(168 + static_cast<int>(std::lround(slit * 53.33)), 100), 240) << slit;
    EXPECT_EQ(open.red(168 + 27, 100), 0);
    EXPECT_EQ(open.red(10, 100), 0);
    // The pattern is the designed one, image or not.
    renderPicture(dir, grating, {}, "plain.ppm");
    EXPECT_EQ(contents(dir / "pattern-open.ppm"), contents(dir / "plain.ppm"));

    // Orders 0 and ±1 of five slits: a cosine of the slits' period under the grating's envelope, light now
    // also between the slits, where the open image is dark.
    const Picture sine = image("orders.ppm", { "--filter", "orders:-1,0,1" });
    EXPECT_GT(sine.red(168 + 27, 100), 0);
    EXPECT_GT(sine.red(168, 100), sine.red(168 + 27, 100));

    const RenderRun refused = render(
        dir, { "--aperture", "circle", "--red", "100", "--image", (dir / "no.ppm").string(), "--filter", "orders:1" });
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_NE(refused.errors.find("--filter orders:1: orders are those of a grating of slits"), std::string::npos)
        << refused.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "no.ppm"));

    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string pdf = (dir / "page.pdf").string();
    const std::string text = (dir / "page.txt").string();
    const auto page = [&](const std::vector<std::string> &extra) {
        std::vector<std::string> arguments = grating;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.insert(arguments.end(), { "--pdf", pdf });
        EXPECT_EQ(render(dir, arguments).exitStatus, 0);
        EXPECT_EQ(std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()), 0);
        return contents(dir / "page.txt");
    };
    EXPECT_EQ(page({}).find("second lens"), std::string::npos);
    const std::string filtered = page({ "--image", (dir / "i.png").string(), "--filter", "stop:2" });
    EXPECT_NE(filtered.find("image behind a second lens of the same focal length; filter stop:2 (mm) in the focal "
                            "plane"),
        std::string::npos)
        << filtered;
}

// A filter drawn as a picture of the focal plane: a white disc of 2.5 mm on the pattern's 336 × 297 pixels at
// magnification 3 (19.998 pixels a mm) passes what iris:2.5 passes, the orders 0 and ±1 of five slits 500 µm apart
// (1.6 mm apart in red light), so both images are the same but for the disc's pixel edge.
TEST(RenderCli, FilterPictureImagesAsTheSameIrisGivenAsText)
{
    TempDir dir;
    const double radius = 2.5 * 19.998;
    QImage disc(336, 297, QImage::Format_Grayscale8);
    for (int j = 0; j < disc.height(); ++j)
        for (int i = 0; i < disc.width(); ++i)
            disc.setPixel(i, j, std::hypot(i - 168, j - 148) <= radius ? 0xffffffff : 0xff000000);
    ASSERT_TRUE(disc.save(QString::fromStdString((dir / "disc.png").string())));
    const auto image = [&](const std::string &name, const std::string &filter) {
        const RenderRun run = render(dir,
            { "--nhor", "5", "--red", "100", "--exposure", "1", "--magnification", "3", "--image",
                (dir / name).string(), "--filter", filter });
        EXPECT_EQ(run.exitStatus, 0) << filter << ": " << run.errors;
        return readPpm(dir / name);
    };
    const Picture text = image("text.ppm", "iris:2.5");
    const Picture drawn = image("drawn.ppm", "mask:" + (dir / "disc.png").string());
    ASSERT_EQ(drawn.pixels.size(), text.pixels.size());
    int largest = 0;
    for (std::size_t p = 0; p < text.pixels.size(); ++p)
        largest = std::max(largest,
            std::abs(static_cast<unsigned char>(text.pixels[p]) - static_cast<unsigned char>(drawn.pixels[p])));
    EXPECT_LE(largest, 3);
    // Light between the slits, where the unfiltered image is dark: the filter did take the higher orders away.
    EXPECT_GT(drawn.red(168 + 27, 100), 0);

    const RenderRun missing = render(dir, { "--image", (dir / "no.ppm").string(), "--filter", "mask:nothing.png" });
    EXPECT_NE(missing.exitStatus, 0);
    EXPECT_NE(missing.errors.find("--filter mask:nothing.png: there is no such file"), std::string::npos)
        << missing.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "no.ppm"));
}

TEST(RenderCli, SameSettingsGiveTheSameDotPictureEveryRun)
{
    TempDir dir;
    const std::vector<std::string> settings
        = { "--aperture", "rectangle", "--type", "dot", "--red", "100", "--green", "50" };
    for (const char *name : { "one.ppm", "two.ppm" }) {
        std::vector<std::string> arguments = settings;
        arguments.insert(arguments.end(), { "-o", (dir / name).string() });
        ASSERT_EQ(render(dir, arguments).exitStatus, 0);
    }
    EXPECT_EQ(contents(dir / "one.ppm"), contents(dir / "two.ppm"));
}

TEST(RenderCli, FailuresExplainThemselvesAndWriteNothing)
{
    TempDir dir;
    {
        std::ofstream(dir / "short.BPE", std::ios::binary) << std::string("\x03\x00\x03\x00", 4);
    }
    const std::string out = (dir / "out.png").string();
    const struct {
        const char *name;
        std::vector<std::string> arguments;
        const char *reasonMentions;
    } cases[] = {
        { "unknown option", { "--colour", "red", "-o", out }, "--colour" },
        { "bad number", { "--nhor", "many", "-o", out }, "--nhor" },
        { "unknown extension", { "-o", (dir / "out.gif").string() }, ".bmp" },
        { "missing pattern file", { (dir / "none.BPE").string(), "-o", out }, "none.BPE" },
        { "damaged pattern file", { (dir / "short.BPE").string(), "-o", out }, "short.BPE" },
        { "a pattern file the window would not load",
            { "--nhor", "7", "-o", out, "--save-bpe", (dir / "seven.BPE").string() }, "its Nhor is 7" },
    };
    for (const auto &testCase : cases) {
        const RenderRun run = render(dir, testCase.arguments);
        EXPECT_EQ(run.exitStatus, 2) << testCase.name;
        EXPECT_NE(run.errors.find(testCase.reasonMentions), std::string::npos) << testCase.name << ": " << run.errors;
        EXPECT_FALSE(std::filesystem::exists(out)) << testCase.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "seven.BPE"));
}

// grating3.BPE and grating5.BPE both name the picture gratingM.BMP: the renderer, which cannot ask, refuses to
// replace the picture of the other pattern and writes nothing.
TEST(RenderCli, AnotherPatternsPictureIsNotReplaced)
{
    TempDir dir;
    ASSERT_EQ(render(dir, { "--red", "100", "--save-bpe", (dir / "grating3.BPE").string() }).exitStatus, 0);
    const std::string picture = contents(dir / "gratingM.BMP");
    const RenderRun run = render(
        dir, { "--green", "100", "-o", (dir / "g5.png").string(), "--save-bpe", (dir / "grating5.BPE").string() });
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(
        run.errors.find("gratingM.BMP: is also the picture of " + (dir / "grating3.BPE").string()), std::string::npos)
        << run.errors;
    EXPECT_EQ(contents(dir / "gratingM.BMP"), picture);
    EXPECT_FALSE(std::filesystem::exists(dir / "grating5.BPE"));
    EXPECT_FALSE(std::filesystem::exists(dir / "g5.png"));
}

TEST(RenderCli, UnwritableOutputKeepsTheOldFile)
{
    TempDir dir;
    {
        std::ofstream(dir / "blocker") << "a regular file, so nothing can be created below it";
    }
    const RenderRun run = render(dir, { "--red", "50", "-o", (dir / "blocker" / "out.png").string() });
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.errors.find("out.png"), std::string::npos) << run.errors;
    EXPECT_EQ(contents(dir / "blocker"), "a regular file, so nothing can be created below it");
}

TEST(RenderCli, PdfHoldsThePrintedPage)
{
    TempDir dir;
    const std::string pdf = (dir / "page.pdf").string();
    ASSERT_EQ(
        render(dir, { "--aperture", "rectangle", "--dver", "60", "--print-size", "4", "--pdf", pdf }).exitStatus, 0);
    EXPECT_EQ(contents(dir / "page.pdf").substr(0, 5), "%PDF-");
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = (dir / "page.txt").string();
    ASSERT_EQ(std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()), 0);
    const std::string page = contents(dir / "page.txt");
    EXPECT_NE(page.find("on rectangle (aperture), illuminated with0 % red light"), std::string::npos) << page;
    EXPECT_NE(page.find("d hor =100um, d ver =60um"), std::string::npos) << page;
    EXPECT_NE(page.find("D hor =500um, D ver ="), std::string::npos) << page;

    EXPECT_EQ(page.find("display gamma"), std::string::npos) << page;

    // A display gamma adds its own line after the designed ones, which stay as they were.
    ASSERT_EQ(render(dir, { "--aperture", "rectangle", "--dver", "60", "--gamma", "0.5", "--pdf", pdf }).exitStatus, 0);
    ASSERT_EQ(std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()), 0);
    const std::string lifted = contents(dir / "page.txt");
    const std::size_t gammaLine = lifted.find("display gamma = 0.5");
    ASSERT_NE(gammaLine, std::string::npos) << lifted;
    for (const char *designed : { "on rectangle (aperture), illuminated with0 % red light", "d hor =100um, d ver =60um",
             "D hor =500um, D ver =" })
        EXPECT_LT(lifted.find(designed), gammaLine) << designed;

    // Marks and ruler are named too, each in a line of its own below the gamma's.
    ASSERT_EQ(
        render(dir, { "--aperture", "rectangle", "--gamma", "0.5", "--marks", "--ruler", "--pdf", pdf }).exitStatus, 0);
    ASSERT_EQ(std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()), 0);
    const std::string aided = contents(dir / "page.txt");
    const std::size_t marksLine = aided.find("theory marks:");
    const std::size_t rulerLine = aided.find("ruler: millimetres");
    ASSERT_NE(marksLine, std::string::npos) << aided;
    ASSERT_NE(rulerLine, std::string::npos) << aided;
    EXPECT_LT(aided.find("display gamma = 0.5"), marksLine);
    EXPECT_LT(marksLine, rulerLine);

    const RenderRun blocked = render(dir, { "--pdf", (dir / "page.pdf" / "x.pdf").string() });
    EXPECT_EQ(blocked.exitStatus, 2);
    EXPECT_NE(blocked.errors.find("x.pdf"), std::string::npos) << blocked.errors;
}

// Every file the renderer can write, each named by the file whose older content a failure must keep.
struct Writer {
    const char *name;
    std::vector<std::string> arguments; ///< the run, writing into the folder FOLDER
    const char *target; ///< the file the run replaces, relative to FOLDER
};

std::vector<Writer> everyWriter()
{
    return {
        { "PNG picture", { "--red", "100", "-o", "FOLDER/p.png" }, "p.png" },
        { "BMP picture", { "--red", "100", "--big", "-o", "FOLDER/p.bmp" }, "p.bmp" },
        { "PPM picture", { "--red", "100", "-o", "FOLDER/p.ppm" }, "p.ppm" },
        { "graph values", { "--red", "100", "--curves", "intensity", "--csv", "FOLDER/v.csv" }, "v.csv" },
        { "graph pictures", { "--red", "100", "--curves", "form", "--graphs", "FOLDER/g" }, "g-y.png" },
        { "printed page", { "--red", "100", "--pdf", "FOLDER/page.pdf" }, "page.pdf" },
        { "pattern file", { "--red", "100", "--save-bpe", "FOLDER/p.BPE" }, "p.BPE" },
    };
}

std::vector<std::string> inFolder(std::vector<std::string> arguments, const std::filesystem::path &folder)
{
    for (std::string &argument : arguments)
        if (argument.rfind("FOLDER/", 0) == 0)
            argument = (folder / argument.substr(7)).string();
    return arguments;
}

TEST(RenderCli, FullDiskKeepsEveryOldFileAndFails)
{
    TempDir dir;
    const ondix::test::FullDisk disk(dir / "disk");
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    for (const Writer &writer : everyWriter()) {
        SCOPED_TRACE(writer.name);
        const auto old = disk.folder() / writer.target;
        std::ofstream(old) << "an older file";
        disk.fill();
        const RenderRun run = render(dir, inFolder(writer.arguments, disk.folder()));
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.errors.find("No space left on device"), std::string::npos) << run.errors;
        EXPECT_EQ(contents(old), "an older file");
        EXPECT_EQ(namesIn(disk.folder()), (std::vector<std::string> { ".filler", writer.target })) << "no leftovers";
        disk.empty();
        std::filesystem::remove(old);
    }
}

TEST(RenderCli, PipesAndDevicesAreNeverReplaced)
{
    TempDir dir;
    for (const Writer &writer : everyWriter()) {
        SCOPED_TRACE(writer.name);
        ASSERT_EQ(mkfifo((dir / writer.target).c_str(), 0600), 0);
        const RenderRun run = render(dir, inFolder(writer.arguments, dir.path()));
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.errors.find("not a plain file"), std::string::npos) << run.errors;
        EXPECT_TRUE(std::filesystem::is_fifo(dir / writer.target));
        std::filesystem::remove(dir / writer.target);
    }
    // A device named as one output: nothing is written, the device stays.
    const RenderRun device = render(
        dir, { "--red", "100", "-o", (dir / "p.png").string(), "--curves", "intensity", "--csv", "/dev/null" });
    EXPECT_EQ(device.exitStatus, 2);
    EXPECT_NE(device.errors.find("/dev/null: cannot be created: it is not a plain file"), std::string::npos)
        << device.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "p.png"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

/// Starts the renderer beside the test, with Ctrl+C and SIGTERM acting as in a terminal and, where asked, files
/// without a name refused to it as some file systems refuse them.
pid_t startRenderer(const std::vector<std::string> &arguments, bool refuseUnnamedFiles)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    if (refuseUnnamedFiles && !ondix::test::RefuseUnnamedFiles().empty())
        std::_Exit(90);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::vector<char *> argv { const_cast<char *>(ONDIX_RENDER_EXECUTABLE) };
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(ONDIX_RENDER_EXECUTABLE, argv.data());
    std::_Exit(91);
}

/// How the renderer was seen writing into the folder.
enum class Writing { NotSeen, UnderAHiddenName, WithoutAName };

/// Waits until the renderer writes a file into the folder: one with a hidden name shows in the folder, one
/// without a name only among the files the process holds open ("FOLDER/#inode (deleted)").
Writing waitUntilWriting(pid_t renderer, const std::filesystem::path &folder)
{
    const std::string unnamed = folder.string() + "/#";
    const std::filesystem::path open = "/proc/" + std::to_string(renderer) + "/fd";
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        for (const std::string &name : namesIn(folder))
            if (name.rfind(".ondix-", 0) == 0)
                return Writing::UnderAHiddenName;
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(open, error))
            if (std::filesystem::read_symlink(entry, error).string().rfind(unnamed, 0) == 0)
                return Writing::WithoutAName;
        siginfo_t ended {};
        if (::waitid(P_PID, static_cast<id_t>(renderer), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
            break;
    }
    return Writing::NotSeen;
}

TEST(RenderCli, CtrlCOrAKillWhileWritingLeavesNoFile)
{
    for (const int signal : { SIGINT, SIGTERM })
        for (const bool refuseUnnamedFiles : { false, true }) {
            SCOPED_TRACE(std::string(strsignal(signal)) + (refuseUnnamedFiles ? ", named temporaries" : ""));
            TempDir dir;
            const std::filesystem::path folder = std::filesystem::canonical(dir.path());
            const pid_t renderer = startRenderer({ "--aperture", "circle", "--red", "100", "--resolution", "8", "--big",
                                                     "-o", (folder / "p.ppm").string() },
                refuseUnnamedFiles);
            const Writing seen = waitUntilWriting(renderer, folder);
            ::kill(renderer, signal);
            int status = 0;
            ASSERT_EQ(::waitpid(renderer, &status, 0), renderer);
            EXPECT_EQ(seen, refuseUnnamedFiles ? Writing::UnderAHiddenName : Writing::WithoutAName);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
            EXPECT_EQ(namesIn(folder), std::vector<std::string> {});
        }
}

/// The files of one saved pattern, as a save that ran to its end left them.
struct SavedSet {
    std::string pattern;
    std::string picture;
    ondix::ExtensionSettings extensions;
};

SavedSet savedSet(const std::filesystem::path &folder)
{
    return { contents(folder / "KILL.BPE"), contents(folder / "KILM.BMP"),
        ondix::ReadExtensionSettingsFile(folder / "KILL.BPE.settings").settings };
}

/// Checks that the files in the folder load as one of the saved sets: the pattern file is one of them; its settings
/// come back (a settings file that says it belongs to it holds that set's settings); a picture it would show (its own,
/// or one nothing tells about) is that set's picture. A file that does not belong is reported at loading, which is
/// allowed.
void expectOneSavedSet(const std::filesystem::path &folder, const std::vector<SavedSet> &sets)
{
    const std::string pattern = contents(folder / "KILL.BPE");
    const auto set = std::find_if(sets.begin(), sets.end(), [&](const SavedSet &s) { return s.pattern == pattern; });
    ASSERT_NE(set, sets.end()) << "the pattern file is no saved pattern (" << pattern.size() << " bytes)";
    const std::uint32_t patternCrc = ondix::ReadPatternFile(folder / "KILL.BPE").crc32;
    const ondix::ExtensionSettingsRead settings = ondix::ReadExtensionSettingsFile(folder / "KILL.BPE.settings");
    if (ondix::OwnerOfSettings(settings, patternCrc) == ondix::SetOwner::ThisPattern)
        EXPECT_TRUE(settings.settings == set->extensions) << "settings of another save taken as the pattern's";
    else
        EXPECT_FALSE(set->extensions.anyOn()) << "the pattern would load without the settings saved with it";
    if (!std::filesystem::exists(folder / "KILM.BMP"))
        return;
    const std::string picture = contents(folder / "KILM.BMP");
    const ondix::SetOwner owner = ondix::OwnerOfPicture(settings, patternCrc, false, ondix::Crc32(picture));
    if (owner == ondix::SetOwner::ThisPattern || owner == ondix::SetOwner::Unstated)
        EXPECT_TRUE(picture == set->picture) << "a picture of another save would be shown with the pattern";
}

// Saves killed at moments spread over the whole run, alternately of a set with a settings file and of one with
// every extension off, each over what the kill before left: whatever is on disk loads as one saved set.
TEST(RenderCli, KillsDuringSavesLeaveOneSavedSet)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> saves = {
        { "--red", "100", "--wavelengths", "633,532,450", "--marks" },
        { "--green", "80", "--blue", "40", "--aperture", "rectangle" },
    };
    std::vector<SavedSet> sets;
    std::chrono::steady_clock::duration longest {};
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const std::filesystem::path folder = dir / ("whole" + std::to_string(i));
        std::filesystem::create_directory(folder);
        std::vector<std::string> arguments = saves[i];
        arguments.insert(arguments.end(), { "--save-bpe", (folder / "KILL.BPE").string() });
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(render(dir, arguments).exitStatus, 0);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        sets.push_back(savedSet(folder));
    }
    ASSERT_FALSE(sets[1].extensions.anyOn());
    ASSERT_TRUE(std::filesystem::exists(dir / "whole0" / "KILL.BPE.settings"));

    const std::filesystem::path folder = dir / "killed";
    std::filesystem::create_directory(folder);
    std::filesystem::copy(dir / "whole0", folder, std::filesystem::copy_options::recursive);
    expectOneSavedSet(folder, sets);
    constexpr int kKills = 60;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::vector<std::string> arguments = saves[static_cast<std::size_t>(kill % 2)];
        arguments.insert(arguments.end(), { "--save-bpe", (folder / "KILL.BPE").string() });
        const pid_t renderer = startRenderer(arguments, false);
        // Most kills fall late in the run, where the files are put in place.
        const double share = 0.2 + 0.9 * (kill / 2) / (kKills / 2.0);
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(longest * share));
        ::kill(renderer, SIGKILL);
        ASSERT_EQ(::waitpid(renderer, nullptr, 0), renderer);
        expectOneSavedSet(folder, sets);
    }
}

TEST(RenderCli, OneFailingOutputWritesNoneOfThem)
{
    TempDir dir;
    std::ofstream(dir / "old.png") << "an older picture";
    const struct {
        const char *name;
        std::vector<std::string> arguments;
        const char *reasonMentions;
    } cases[] = {
        { "new picture, PDF in a missing folder", { "--red", "9", "-o", "FOLDER/ok.png", "--pdf", "FOLDER/no/x.pdf" },
            "x.pdf" },
        { "old picture, pattern file over a folder", { "--red", "9", "-o", "FOLDER/old.png", "--save-bpe", "FOLDER/." },
            "folder" },
        { "marks table, pattern file over a folder",
            { "--red", "9", "--marks-csv", "FOLDER/m.csv", "--save-bpe", "FOLDER/." }, "folder" },
        { "graphs, CSV below a file",
            { "--red", "9", "--curves", "form", "--graphs", "FOLDER/g", "--csv", "FOLDER/old.png/v.csv" }, "v.csv" },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const RenderRun run = render(dir, inFolder(testCase.arguments, dir.path()));
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.errors.find(testCase.reasonMentions), std::string::npos) << run.errors;
        EXPECT_EQ(contents(dir / "old.png"), "an older picture");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "old.png", "stderr.txt" }));
    }
}

// Two outputs of one file, lens-free settings the bench cannot compute, and full range where it changes nothing
// are refused before anything is written, instead of one output replacing another, a black picture or a caption
// naming what was not applied.
TEST(RenderCli, OutputsOfOneFileAndSettingsThatCannotApplyAreRefused)
{
    TempDir dir;
    std::ofstream(dir / "old.png") << "an older picture";
    std::filesystem::create_symlink("old.png", dir / "link.png");
    std::filesystem::create_hard_link(dir / "old.png", dir / "hard.png");
    const struct {
        const char *name;
        std::vector<std::string> arguments;
        const char *says;
    } cases[] = {
        { "picture and pattern file of one name",
            { "--red", "9", "-o", "FOLDER/same.png", "--save-bpe", "FOLDER/same.png" },
            "-o FOLDER/same.png and --save-bpe FOLDER/same.png name the same file: give each output a file of its "
            "own" },
        { "one new name written two ways", { "--red", "9", "-o", "FOLDER/a.ppm", "--marks-csv", "FOLDER/./a.ppm" },
            "name the same file" },
        { "a picture and the picture beside a saved pattern file",
            { "--red", "9", "-o", "FOLDER/LUM.BMP", "--save-bpe", "FOLDER/LU2.BPE" },
            "-o FOLDER/LUM.BMP and the picture FOLDER/LUM.BMP of --save-bpe FOLDER/LU2.BPE name the same file" },
        { "a link to another output", { "--red", "9", "-o", "FOLDER/link.png", "--save-bpe", "FOLDER/old.png" },
            "name the same file" },
        { "a second hard link",
            { "--red", "9", "-o", "FOLDER/old.png", "--curves", "form", "--graphs", "FOLDER/g", "--csv",
                "FOLDER/hard.png" },
            "name the same file" },
        { "more than 400 holes without a lens",
            { "--aperture", "circle", "--nhor", "21", "--nver", "20", "--dhor", "20", "--Dhor", "40", "--Dver", "40",
                "--red", "100", "--no-lens", "-o", "FOLDER/c.png" },
            "--no-lens: without a lens the bench adds up the light of at most 400 holes, not 420" },
        { "slits reaching too far without a lens",
            { "--nhor", "2000", "--Dhor", "1000", "--blue", "100", "--no-lens", "-o", "FOLDER/s.png" },
            "--no-lens: without a lens the bench cannot compute apertures that reach this far on a screen 1 m away" },
        { "full range for slits, which it cannot change", { "--red", "9", "--full-range", "-o", "FOLDER/f.png" },
            "--full-range changes only circles" },
        { "full range for rectangles",
            { "--aperture", "rectangle", "--red", "9", "--full-range", "-o", "FOLDER/f.png" },
            "leave it out for slits and rectangles" },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const RenderRun run = render(dir, inFolder(testCase.arguments, dir.path()));
        EXPECT_EQ(run.exitStatus, 2);
        std::string says = testCase.says;
        for (std::size_t at; (at = says.find("FOLDER")) != std::string::npos;)
            says.replace(at, 6, dir.path().string());
        EXPECT_NE(run.errors.find(says), std::string::npos) << run.errors;
        EXPECT_EQ(contents(dir / "old.png"), "an older picture");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "hard.png", "link.png", "old.png", "stderr.txt" }));
    }
}

std::vector<std::vector<std::string>> csvRows(const std::string &text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream cellText(line);
        for (std::string cell; std::getline(cellText, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Red and blue on three slits 100 µm wide at 200 µm: the first dark fringe of red and the missing second
// orders at 160 px (8 mm at magnification 3), the blue orders every 40 px; the big picture reaches further.
TEST(RenderCli, MarksTableListsTheTheoryForThePictureInUse)
{
    TempDir dir;
    const std::vector<std::string> grating = { "--nhor", "3", "--Dhor", "200", "--red", "100", "--blue", "100" };
    std::size_t normalRows = 0;
    for (const bool big : { false, true }) {
        SCOPED_TRACE(big ? "big" : "normal");
        std::vector<std::string> arguments = grating;
        arguments.insert(arguments.end(), { "--marks-csv", (dir / "m.csv").string() });
        if (big)
            arguments.push_back("--big");
        const RenderRun run = render(dir, arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        const auto rows = csvRows(contents(dir / "m.csv"));
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0],
            (std::vector<std::string> {
                "colour", "wavelength_nm", "feature", "order", "axis", "pixels", "millimetres" }));
        EXPECT_EQ(rows[1], (std::vector<std::string> { "red", "800", "dark", "1", "x", "159.989120", "8.000256" }));
        EXPECT_NE(std::find(rows.begin(), rows.end(),
                      std::vector<std::string> { "red", "800", "missing", "2", "x", "159.989120", "8.000256" }),
            rows.end());
        EXPECT_NE(std::find(rows.begin(), rows.end(),
                      std::vector<std::string> { "blue", "400", "bright", "3", "x", "119.990160", "6.000108" }),
            rows.end());
        for (const auto &row : rows) {
            ASSERT_EQ(row.size(), 7u);
            if (&row != &rows[0])
                EXPECT_LE(std::stod(row[5]), big ? 235.0 : 168.0);
        }
        if (big)
            EXPECT_GT(rows.size(), normalRows);
        normalRows = rows.size();
    }
}

// One 100 µm slit in red light: its first dark fringes lie 159.99 pixels either side of the centre column 168,
// in columns 8 and 328; the second ones lie outside the picture.
TEST(RenderCli, MarksChangeOnlyThePixelsAtTheMarks)
{
    TempDir dir;
    const std::vector<std::string> slit = { "--red", "100", "--marks-csv", (dir / "m.csv").string() };
    const auto run = [&](const std::string &name, const std::vector<std::string> &extra) {
        renderPicture(dir, slit, extra, name);
    };
    run("plain.ppm", {});
    run("marked.ppm", { "--marks" });
    ASSERT_EQ(render(dir, { "--red", "100", "-o", (dir / "bare.ppm").string() }).exitStatus, 0);
    EXPECT_EQ(contents(dir / "plain.ppm"), contents(dir / "bare.ppm")); // the table alone draws nothing

    const Picture plain = readPpm(dir / "plain.ppm");
    const Picture marked = readPpm(dir / "marked.ppm");
    ASSERT_EQ(marked.pixels.size(), plain.pixels.size());
    for (const int x : { 8, 328 }) {
        for (const int y : { 0, marked.height - 1 }) {
            EXPECT_EQ(marked.red(x, y), 255) << x << ", " << y;
            EXPECT_EQ(marked.green(x, y), 0) << x << ", " << y;
        }
    }
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            // A tick, its halo and its label six pixels wide with their halo.
            const bool nearMark = std::abs(x - 8) <= 4 || std::abs(x - 328) <= 4;
            const bool same = marked.red(x, y) == plain.red(x, y) && marked.green(x, y) == plain.green(x, y)
                && marked.blue(x, y) == plain.blue(x, y);
            if (!nearMark)
                ASSERT_TRUE(same) << "pixel " << x << ", " << y;
        }
    }
}

// The ruler's ticks and labels lie along the top and left edges, white in a black halo, and change nothing else.
TEST(RenderCli, TheRulerChangesOnlyTheTopAndLeftEdges)
{
    TempDir dir;
    const std::vector<std::string> circle = { "--aperture", "circle", "--red", "100", "--big" };
    renderPicture(dir, circle, {}, "plain.ppm");
    renderPicture(dir, circle, { "--ruler" }, "ruled.ppm");
    const Picture plain = readPpm(dir / "plain.ppm");
    const Picture ruled = readPpm(dir / "ruled.ppm");
    ASSERT_EQ(ruled.pixels.size(), plain.pixels.size());
    // The big picture's centre is column 235, row 208; at magnification 3 the 1 mm ticks lie 20 pixels away.
    for (const auto &[x, y] : { std::pair { 235, 0 }, { 255, 0 }, { 215, 1 }, { 0, 208 }, { 1, 228 } })
        EXPECT_TRUE(ruled.red(x, y) == 255 && ruled.green(x, y) == 255 && ruled.blue(x, y) == 255) << x << ", " << y;
    // The left labels go up to "10" (14 pixels wide), 8 pixels in from the edge.
    for (int y = 20; y < plain.height; ++y)
        for (int x = 24; x < plain.width; ++x)
            ASSERT_TRUE(ruled.red(x, y) == plain.red(x, y) && ruled.green(x, y) == plain.green(x, y)
                && ruled.blue(x, y) == plain.blue(x, y))
                << "pixel " << x << ", " << y;
}

// Without a lens a finer resolution computes the light on the finer pixels: every second pixel lies where a
// pixel of the plain picture lies and agrees with it, the pixels between show the fringes more finely.
TEST(RenderCli, ABenchPictureAtAFinerResolutionIsComputedOnTheFinerPixels)
{
    TempDir dir;
    const std::vector<std::string> bench = { "--nhor", "3", "--red", "100", "--no-lens" };
    const auto run = [&](const std::string &name, const std::vector<std::string> &extra) {
        renderPicture(dir, bench, extra, name);
    };
    run("one.ppm", {});
    run("two.ppm", { "--resolution", "2" });
    const Picture one = readPpm(dir / "one.ppm");
    const Picture two = readPpm(dir / "two.ppm");
    ASSERT_EQ(two.width, 2 * one.width);
    ASSERT_EQ(two.height, 2 * one.height);
    int unlikeTheBlock = 0;
    for (int y = 0; y < two.height; y += 2)
        for (int x = 0; x < two.width; ++x) {
            const int designed = one.red(x / 2, y / 2);
            if (x % 2 == 0)
                ASSERT_LE(std::abs(two.red(x, y) - designed), 2) << x << ", " << y;
            else
                unlikeTheBlock += two.red(x, y) != designed;
        }
    EXPECT_GT(unlikeTheBlock, two.height);
}

// Full range draws 160 µm circles beyond u = 16.1; the graph values go on there too, the same up to it.
TEST(RenderCli, FullRangeCurvesGoOnBeyondTheTableLimit)
{
    TempDir dir;
    const std::vector<std::string> circle = { "--aperture", "circle", "--dhor", "160", "--magnification", "1", "--red",
        "100", "--blue", "100", "--curves", "intensity", "--csv" };
    const auto rowsOf = [&](const std::string &name, const std::vector<std::string> &extra) {
        std::vector<std::string> arguments = circle;
        arguments.push_back((dir / name).string());
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RenderRun run = render(dir, arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        return csvRows(contents(dir / name));
    };
    const auto designed = rowsOf("designed.csv", {});
    const auto full = rowsOf("full.csv", { "--full-range" });
    ASSERT_GT(designed.size(), 2u);
    ASSERT_GT(full.size(), designed.size() + 100);
    for (const auto &row : designed)
        ASSERT_NE(std::find(full.begin(), full.end(), row), full.end()) << row.at(0) << row.at(1);
    double brightestBeyond = 0.0;
    for (const auto &row : full)
        if (std::find(designed.begin(), designed.end(), row) == designed.end())
            brightestBeyond = std::max(brightestBeyond, std::stod(row.at(2)));
    EXPECT_GT(brightestBeyond, 1e-4);
}

TEST(RenderCli, NamesNearTheSystemLimitAreWritten)
{
    TempDir dir;
    const std::string stem(240, 'n');
    ASSERT_EQ(
        render(dir,
            { "--red", "100", "-o", (dir / (stem + ".png")).string(), "--save-bpe", (dir / (stem + ".BPE")).string() })
            .exitStatus,
        0);
    EXPECT_EQ(contents(dir / (stem + ".png")).substr(1, 3), "PNG");
    EXPECT_EQ(contents(dir / (stem + ".BPE")).size(), 28u);
}

// A German desktop writes decimal commas with printf; the graph values and the marks must keep their points.
// Where no German locale is installed, one is made with localedef into the test's folder.
TEST(RenderCli, TablesKeepTheirDecimalPointInAnyLocale)
{
    TempDir dir;
    std::string environment = "LC_ALL=de_DE.UTF-8";
    if (std::system("locale -a 2>/dev/null | grep -qi '^de_DE.utf-\\?8$'") != 0) {
        const std::string made
            = "localedef -i de_DE -f UTF-8 " + quoted((dir / "de_DE.UTF-8").string()) + " 2>/dev/null";
        if (std::system(made.c_str()) != 0 || !std::filesystem::exists(dir / "de_DE.UTF-8"))
            GTEST_SKIP() << "no German locale, and localedef cannot make one";
        environment = "LOCPATH=" + quoted(dir.path().string()) + " " + environment;
    }
    const RenderRun run = render(dir,
        { "--red", "100", "--curves", "intensity", "--csv", (dir / "v.csv").string(), "--marks-csv",
            (dir / "m.csv").string() },
        environment);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    std::istringstream table(contents(dir / "v.csv"));
    std::string header, row;
    std::getline(table, header);
    std::getline(table, row);
    EXPECT_EQ(header, "axis,distance,red,green,blue,average");
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 5) << row;
    EXPECT_NE(row.find('.'), std::string::npos) << row;
    EXPECT_EQ(csvRows(contents(dir / "m.csv")).at(1).at(5), "159.989120");
}

// The chosen light's options left out and given at their designed values write the same files: pictures of
// every kind, graph values and the marks table.
TEST(RenderCli, DesignedLightGivesTheDesignedFilesByteForByte)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> settings = {
        { "--red", "100", "--green", "40", "--nhor", "3" },
        { "--aperture", "circle", "--red", "60", "--blue", "100", "--exposure", "10" },
        { "--aperture", "circle", "--nhor", "2", "--nver", "2", "--green", "100", "--type", "dot" },
        { "--aperture", "rectangle", "--red", "100", "--blue", "30", "--dver", "60" },
    };
    for (const auto &setting : settings) {
        std::string trace;
        for (const auto &argument : setting)
            trace += argument + ' ';
        SCOPED_TRACE(trace);
        const auto run = [&](const std::string &stem, std::vector<std::string> extra) {
            std::vector<std::string> arguments = setting;
            arguments.insert(arguments.end(),
                { "-o", (dir / (stem + ".ppm")).string(), "--curves", "intensity", "--section", "30,20", "--csv",
                    (dir / (stem + ".csv")).string(), "--marks-csv", (dir / (stem + "-marks.csv")).string() });
            arguments.insert(arguments.end(), extra.begin(), extra.end());
            const RenderRun result = render(dir, arguments);
            ASSERT_EQ(result.exitStatus, 0) << result.errors;
            EXPECT_EQ(result.errors.find("note"), std::string::npos) << result.errors;
        };
        run("absent", {});
        run("designed", { "--wavelengths", "800,500,400" });
        for (const char *suffix : { ".ppm", ".csv", "-marks.csv" })
            EXPECT_EQ(
                contents(dir / ("absent" + std::string(suffix))), contents(dir / ("designed" + std::string(suffix))))
                << suffix;
    }
}

// --resolution 1 is the designed run, byte for byte, in every file it writes.
TEST(RenderCli, ResolutionOneGivesTheDesignedFilesByteForByte)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> settings = {
        { "--red", "100", "--green", "40", "--nhor", "3", "--marks", "--ruler" },
        { "--aperture", "circle", "--red", "60", "--blue", "100", "--exposure", "10", "--big" },
        { "--aperture", "rectangle", "--nhor", "2", "--nver", "2", "--green", "100", "--type", "dot" },
    };
    for (const auto &setting : settings) {
        std::string trace;
        for (const auto &argument : setting)
            trace += argument + ' ';
        SCOPED_TRACE(trace);
        const auto run = [&](const std::string &stem, std::vector<std::string> extra) {
            std::vector<std::string> arguments = setting;
            arguments.insert(arguments.end(),
                { "-o", (dir / (stem + ".ppm")).string(), "--marks-csv", (dir / (stem + "-marks.csv")).string() });
            arguments.insert(arguments.end(), extra.begin(), extra.end());
            const RenderRun result = render(dir, arguments);
            ASSERT_EQ(result.exitStatus, 0) << result.errors;
        };
        run("absent", {});
        run("one", { "--resolution", "1" });
        for (const char *suffix : { ".ppm", "-marks.csv" })
            EXPECT_EQ(contents(dir / ("absent" + std::string(suffix))), contents(dir / ("one" + std::string(suffix))))
                << suffix;
    }
}

// At resolution 4 the normal picture is 1344 x 1188 and a red 100 um slit has its first dark columns 4 x 160
// pixels either side of the centre column 672; the marks table lists them there.
TEST(RenderCli, ResolutionFourPutsTheFringesFourTimesFurtherOut)
{
    TempDir dir;
    const RenderRun run = render(dir,
        { "--red", "100", "--resolution", "4", "-o", (dir / "fine.ppm").string(), "--marks-csv",
            (dir / "m.csv").string() });
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const Picture picture = readPpm(dir / "fine.ppm");
    ASSERT_EQ(picture.width, 1344);
    ASSERT_EQ(picture.height, 1188);
    for (int y : { 0, 594, 1187 }) {
        EXPECT_EQ(picture.red(672, y), 150);
        EXPECT_EQ(picture.red(672 + 640, y), 0);
        EXPECT_EQ(picture.red(672 - 640, y), 0);
        EXPECT_GT(picture.red(672 + 600, y), 0);
    }
    const auto rows = csvRows(contents(dir / "m.csv"));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string> { "red", "800", "dark", "1", "x", "639.956479", "8.000256" }));
}

// At resolution 4 the aids are drawn four times larger around their exact places on the finer picture: the first
// dark columns of a red 100 um slit at 672 +- 640 as bands of four columns 4 x 5 rows high in a black halo four
// columns wide, the ruler's 8 mm tick (4 x 2 rows) over the same band at the top, its centre row 594 as four rows
// 4 x 6 columns long, and the centre's label "0" in blocks of 8 x 8 (a font pixel is two designed pixels).
TEST(RenderCli, ResolutionFourDrawsTheMarksAndTheRulerFourTimesLarger)
{
    TempDir dir;
    const RenderRun run
        = render(dir, { "--red", "100", "--marks", "--ruler", "--resolution", "4", "-o", (dir / "aids.ppm").string() });
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const Picture picture = readPpm(dir / "aids.ppm");
    ASSERT_EQ(picture.width, 1344);
    struct Area {
        const char *what;
        int x0, y0, x1, y1; // columns x0 .. x1 - 1, rows y0 .. y1 - 1
        std::array<int, 3> colour;
        bool filled; // every pixel of the area has the colour, or none has
    };
    constexpr std::array<int, 3> red { 255, 0, 0 }, white { 255, 255, 255 }, black { 0, 0, 0 };
    const Area areas[] = {
        { "dark tick at the bottom right", 1310, 1168, 1314, 1188, red, true },
        { "dark tick at the bottom left", 30, 1168, 34, 1188, red, true },
        { "beside the bottom ticks", 1309, 1168, 1310, 1188, red, false },
        { "beside the bottom ticks", 1314, 1168, 1315, 1188, red, false },
        { "halo left of the bottom tick", 1306, 1168, 1310, 1188, black, true },
        { "halo right of the bottom tick", 1314, 1168, 1318, 1188, black, true },
        { "above the bottom tick", 1310, 1160, 1314, 1168, red, false },
        { "ruler's 8 mm tick", 1310, 0, 1314, 8, white, true },
        { "dark tick below the ruler's", 1310, 8, 1314, 20, red, true },
        { "ruler's centre row", 0, 592, 24, 596, white, true },
        { "beside the ruler's centre row", 0, 591, 24, 592, white, false },
        { "top of the centre's 0", 658, 32, 682, 40, white, true },
        { "inside the centre's 0", 666, 40, 674, 64, white, false },
    };
    for (const Area &area : areas)
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) {
                const std::array<int, 3> pixel { picture.red(x, y), picture.green(x, y), picture.blue(x, y) };
                ASSERT_EQ(pixel == area.colour, area.filled) << area.what << ": pixel " << x << ", " << y;
            }
}

// The PPM is written straight from the picture's pixels; it must be the file Qt's own PPM writer makes of the
// picture the other formats hold, also when it is large enough to be written in several pieces.
TEST(RenderCli, APpmIsTheSamePictureAsThePngByteForByte)
{
    TempDir dir;
    for (const char *resolution : { "1", "5" }) {
        SCOPED_TRACE(resolution);
        const std::vector<std::string> setting = { "--aperture", "circle", "--nhor", "3", "--red", "100", "--blue",
            "70", "--exposure", "10", "--resolution", resolution };
        for (const char *name : { "p.ppm", "p.png" })
            renderPicture(dir, setting, {}, name);
        const QImage png
            = QImage(QString::fromStdString((dir / "p.png").string())).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(png.isNull());
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(png.save(&buffer, "PPM"));
        EXPECT_TRUE(contents(dir / "p.ppm") == encoded.toStdString());
    }
}

// A 633 nm laser on one 100 µm slit at magnification 3: the first dark columns 126.6 pixels from the centre in
// the picture, the marks table and the graph values alike.
TEST(RenderCli, ChosenWavelengthMovesPictureGraphsAndMarks)
{
    TempDir dir;
    const RenderRun run = render(dir,
        { "--red", "100", "--exposure", "10", "--wavelengths", "633,500,400", "-o", (dir / "laser.ppm").string(),
            "--curves", "intensity", "--csv", (dir / "v.csv").string(), "--marks-csv", (dir / "m.csv").string() });
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const auto marks = csvRows(contents(dir / "m.csv"));
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[1][0] + "," + marks[1][1] + "," + marks[1][2] + "," + marks[1][3], "red,633,dark,1");
    EXPECT_NEAR(std::stod(marks[1][5]), 126.6, 0.05);

    const Picture picture = readPpm(dir / "laser.ppm");
    const int cx = 168;
    EXPECT_EQ(picture.red(cx + 127, 5), 0);
    EXPECT_EQ(picture.red(cx - 127, 5), 0);
    EXPECT_GT(picture.red(cx + 100, 5), 0);
    EXPECT_GT(picture.red(cx + 150, 5), 0);

    // The red graph's lowest point between 100 and 150 pixels out lies at the same place.
    int darkest = -1;
    double lowest = 2.0;
    for (const auto &row : csvRows(contents(dir / "v.csv"))) {
        if (row.size() < 3 || row[0] != "x") // empty cells of the unlit colours end the row early
            continue;
        const int distance = std::stoi(row[1]);
        if (distance >= 100 && distance <= 150 && std::stod(row[2]) < lowest) {
            lowest = std::stod(row[2]);
            darkest = distance;
        }
    }
    EXPECT_NEAR(darkest, 126.6, 1.0);
}

// The printed page names the light the picture was made with: chosen wavelengths in the light line, each
// other option of the chosen light in one more caption line after the designed lines, and none of those
// without the lens, whose picture paints the three lights as designed; nothing while the light is the
// designed one. The window prints the same caption.
TEST(RenderCli, PrintedPageNamesTheChosenLight)
{
    TempDir dir;
    const std::string pdf = (dir / "page.pdf").string();
    const std::string text = (dir / "page.txt").string();
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto page = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), { "--aperture", "circle", "--red", "100", "--pdf", pdf });
        EXPECT_EQ(render(dir, arguments).exitStatus, 0);
        EXPECT_EQ(std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()), 0);
        return contents(dir / "page.txt");
    };
    const char *wavelengths
        = "illuminated with100 % red light (633 nm), 0 % green light (532 nm), 0 % blue light (450 nm).";
    const char *lines[] = { "true colours", "physical brightness", "full range", "white light", "(633 nm)" };
    const std::string designed = page({ "--wavelengths", "800,500,400" });
    EXPECT_NE(designed.find("illuminated with100 % red light, 0 % green light, 0 % blue light."), std::string::npos);
    for (const char *line : lines)
        EXPECT_EQ(designed.find(line), std::string::npos) << line;

    const std::string chosen
        = page({ "--wavelengths", "633,532,450", "--true-colour", "--physical-brightness", "--full-range" });
    ASSERT_NE(chosen.find(wavelengths), std::string::npos) << chosen;
    for (const char *line : { lines[0], lines[1], lines[2] })
        EXPECT_GT(chosen.find(line), chosen.find("D hor =")) << line << "\n" << chosen;
    EXPECT_NE(page({ "--white-light", "40" }).find("white light 380-780 nm, 40 %"), std::string::npos);

    // The renderer refuses white light, true colours, physical brightness and full range without the lens (the
    // lens-free picture computes every circle over the whole picture anyway); the wavelengths it follows.
    const std::string bench = page({ "--wavelengths", "633,532,450", "--no-lens" });
    EXPECT_NE(bench.find(wavelengths), std::string::npos) << bench;
    EXPECT_NE(bench.find("without a lens"), std::string::npos) << bench;
}

TEST(RenderCli, InvisibleLightIsPaintedBlackWithANote)
{
    TempDir dir;
    const RenderRun run = render(dir, { "--red", "100", "--true-colour", "-o", (dir / "dark.ppm").string() });
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(run.errors.find("800 nm lies outside the visible range 380-780 nm"), std::string::npos) << run.errors;
    const Picture dark = readPpm(dir / "dark.ppm");
    EXPECT_EQ(dark.pixels, std::string(dark.pixels.size(), '\0'));
}

TEST(RenderCli, WhiteLightPaintsSpectraInTheOrders)
{
    TempDir dir;
    const RenderRun run = render(dir,
        { "--nhor", "5", "--dhor", "20", "--Dhor", "100", "--white-light", "100", "-o", (dir / "white.ppm").string() });
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const Picture white = readPpm(dir / "white.ppm");
    const int cx = 168;
    EXPECT_EQ(white.red(cx, 0) + white.green(cx, 0) + white.blue(cx, 0), 3 * 255);
    // Violet-blue inside the first order, red outside.
    EXPECT_GT(white.blue(cx + 84, 0), white.red(cx + 84, 0));
    EXPECT_GT(white.red(cx + 132, 0), white.blue(cx + 132, 0));

    // Its graphs are those of the picture's channels: blue ahead of red inside the first order, as in the picture.
    const RenderRun curves = render(dir,
        { "--nhor", "5", "--dhor", "20", "--Dhor", "100", "--white-light", "100", "--curves", "intensity", "--csv",
            (dir / "white.csv").string() });
    ASSERT_EQ(curves.exitStatus, 0) << curves.errors;
    const auto rows = csvRows(contents(dir / "white.csv"));
    const auto at84 = std::find_if(rows.begin(), rows.end(),
        [](const auto &row) { return row.size() > 4 && row.at(0) == "x" && row.at(1) == "84"; });
    ASSERT_NE(at84, rows.end());
    EXPECT_GT(std::stod(at84->at(4)), std::stod(at84->at(2))) << "blue column against red";
}

/// A mask picture: a white square of `side` pixels in the middle of a black `size` × `size` picture.
void writeSquareMask(const std::filesystem::path &file, int size, int side)
{
    QImage mask(size, size, QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    const int first = (size - side) / 2;
    for (int y = first; y < first + side; ++y)
        for (int x = first; x < first + side; ++x)
            mask.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(mask.save(QString::fromStdString(file.string()), "PNG"));
}

double meanDifference(const Picture &a, const Picture &b)
{
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    double sum = 0;
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i)
        sum += std::abs(int(static_cast<unsigned char>(a.pixels[i])) - int(static_cast<unsigned char>(b.pixels[i])));
    return sum / static_cast<double>(a.pixels.size());
}

// A shape of the library or a mask draws its own far field in place of the designed apertures, and a mask of a
// square gives the picture of the library's square.
TEST(RenderCli, AShapeOrAMaskIsDrawnInPlaceOfTheDesignedApertures)
{
    TempDir dir;
    const std::vector<std::string> light = { "--red", "100", "--green", "100", "--exposure", "6" };
    renderPicture(dir, light, {}, "designed.ppm");
    renderPicture(dir, light, { "--shape", "hexagon:200" }, "hexagon.ppm");
    renderPicture(dir, light, { "--shape", "rectangle:100,100" }, "square.ppm");
    writeSquareMask(dir / "square.png", 200, 100);
    renderPicture(dir, light, { "--mask", (dir / "square.png").string(), "--mask-width", "200" }, "mask.ppm");

    const Picture designed = readPpm(dir / "designed.ppm");
    const Picture hexagon = readPpm(dir / "hexagon.ppm");
    EXPECT_GT(meanDifference(hexagon, designed), 5.0);
    EXPECT_GT(hexagon.red(168, 148), 200); // the centre is lit
    EXPECT_LT(meanDifference(readPpm(dir / "mask.ppm"), readPpm(dir / "square.ppm")), 0.5);

    std::ofstream(dir / "not-a-picture.png") << "plain text";
    const RenderRun refused = render(
        dir, { "--mask", (dir / "not-a-picture.png").string(), "--mask-width", "100", "-o", (dir / "x.ppm").string() });
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_NE(refused.errors.find("not-a-picture.png: it is no PNG or BMP picture"), std::string::npos)
        << refused.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.ppm"));
}

// A shape's intensity section is written as the designed kinds' is, both halves of each line where the pattern
// is not its own mirror image (random holes, through a point off the centre); its automatic exposure is named
// on the printed page.
TEST(RenderCli, AShapesSectionAndItsAutomaticExposureAreWritten)
{
    TempDir dir;
    const RenderRun run = render(dir,
        { "--shape", "disorder:20,60,3", "--green", "100", "--section", "5,-7", "--curves", "intensity", "--csv",
            (dir / "c.csv").string(), "--graphs", (dir / "g").string(), "--auto-exposure", "--pdf",
            (dir / "p.pdf").string() });
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    std::ifstream csv(dir / "c.csv");
    std::map<std::string, std::string> rows; // "x,-3" → the row's values
    int count[2][2] = {}; // [axis y][left or upper side]
    for (std::string line; std::getline(csv, line);) {
        if (line.rfind("axis", 0) == 0)
            continue;
        const std::size_t comma = line.find(',', 2);
        rows[line.substr(0, comma)] = line.substr(comma);
        ++count[line[0] == 'y'][line[2] == '-'];
    }
    EXPECT_GT(count[0][1], 100);
    EXPECT_EQ(count[0][0], count[0][1]);
    EXPECT_GT(count[1][1], 100);
    EXPECT_EQ(count[1][0], count[1][1]);
    EXPECT_NE(rows["x,4"], rows["x,-4"]);
    EXPECT_NE(rows["y,6"], rows["y,-6"]);
    for (const char *file : { "g-x.png", "g-y.png", "p.pdf" })
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
}

// --save-bpe writes the shape into the settings file (a mask by its name beside it and its CRC-32), and the saved
// pattern file renders the same picture; a mask changed since is named and the designed apertures are drawn.
TEST(RenderCli, ASavedShapeComesBackWithThePatternFileAndAChangedMaskIsNotUsed)
{
    TempDir dir;
    writeSquareMask(dir / "pupil.png", 64, 20);
    const struct {
        const char *name;
        std::vector<std::string> options;
        const char *line;
    } cases[] = {
        { "library", { "--shape", "triangle:150" }, "shape = triangle:150\n" },
        { "mask", { "--mask", (dir / "pupil.png").string(), "--mask-width", "320" }, "mask = pupil.png\n" },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<std::string> direct = { "--red", "100", "--blue", "80", "--exposure", "7" };
        direct.insert(direct.end(), testCase.options.begin(), testCase.options.end());
        direct.insert(direct.end(), { "-o", (dir / "direct.ppm").string(), "--save-bpe", (dir / "SH.BPE").string() });
        ASSERT_EQ(render(dir, direct).exitStatus, 0);
        EXPECT_NE(contents(dir / "SH.BPE.settings").find(testCase.line), std::string::npos);
        const RenderRun again = render(dir, { (dir / "SH.BPE").string(), "-o", (dir / "again.ppm").string() });
        ASSERT_EQ(again.exitStatus, 0) << again.errors;
        EXPECT_EQ(again.errors, "");
        EXPECT_EQ(contents(dir / "again.ppm"), contents(dir / "direct.ppm"));
    }

    writeSquareMask(dir / "pupil.png", 64, 30);
    const RenderRun changed = render(dir, { (dir / "SH.BPE").string(), "-o", (dir / "changed.ppm").string() });
    ASSERT_EQ(changed.exitStatus, 0) << changed.errors;
    EXPECT_NE(changed.errors.find("is not the one the pattern was saved with"), std::string::npos) << changed.errors;
    ASSERT_EQ(
        render(dir, { (dir / "SH.BPE").string(), "--no-settings", "-o", (dir / "designed.ppm").string() }).exitStatus,
        0);
    EXPECT_EQ(contents(dir / "changed.ppm"), contents(dir / "designed.ppm"));
}

TEST(RenderCli, HelpSucceeds)
{
    TempDir dir;
    EXPECT_EQ(render(dir, { "--help" }).exitStatus, 0);
}

} // namespace
