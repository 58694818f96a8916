/*
 * Tests the renderer's command-line parser and what its result does to a simulation state. Each
 * test passes an argument list through a local helper and then does one of three things: it checks
 * fields of the returned RenderOptions, or it applies them with ApplyRenderOptions to a state
 * prepared by InitialiseState, or it expects a UsageError whose text names the option and its
 * rule. The state is always initialised before options are applied, so that options left out can
 * be compared against start-up values. The last test requires the usage text to mention every
 * option and filter form.
 */
#include "frame/startup/Startup.h"
#include "render/RenderOptions.h"

#include <gtest/gtest.h>

namespace ondix::render {
namespace {

// Takes the vector by value so that each test can pass a braced list of strings straight in.
RenderOptions parse(std::vector<std::string> arguments)
{
    return ParseRenderOptions(arguments);
}

TEST(RenderOptions, EveryParameterReachesTheStateInItsUnits)
{
    // Mixes the forms the parser must read: options with a separate value, the switch
    // --noise-filter with none, a value "-20,35" that begins with a dash, and a leading bare
    // argument that becomes the pattern file.
    const RenderOptions options =
        parse({"old.BPE", "--aperture", "rectangle", "--nhor", "5", "--nver", "2", "--dhor", "115", "--dver", "40",
               "--Dhor", "345", "--Dver", "160", "--red", "100", "--green", "0", "--blue", "30", "--magnification",
               "7", "--exposure", "10", "--type", "dot", "--noise-filter", "--section", "-20,35", "--scale", "10",
               "--curves", "grating", "-o", "out.png"});
    EXPECT_EQ(options.patternFile, "old.BPE");

    // A state straight from the constructor is not used; InitialiseState supplies the start-up
    // values, and the options then overwrite only what was given.
    SimulationState state;
    InitialiseState(state, StartupLayout{});
    ApplyRenderOptions(options, state);
    EXPECT_EQ(state.ApertureKind, kRectangle);
    EXPECT_EQ(state.Nhor, 5);
    EXPECT_EQ(state.Nver, 2);
    // --dhor is read in micrometres and stored in metres, so 115 becomes 0.000115; both sides pass
    // through Real6, so the comparison can be exact.
    EXPECT_EQ(double(state.dhor), double(Real6(115 / 1000000.0)));
    EXPECT_EQ(double(state.Dver), double(Real6(160 / 1000000.0)));
    EXPECT_EQ(state.Magnification, 7);
    // PixelsPerMetre is expected to follow the magnification: 7 times 6666 gives 46662.
    EXPECT_EQ(double(state.PixelsPerMetre), 7 * 6666.0);
    EXPECT_EQ(state.ExposureTime, 10);
    EXPECT_EQ(state.PatternKind, kDot);
    EXPECT_EQ(state.NoiseFilter, 1);
    // --curves grating is expected to give GraphKind 2.
    EXPECT_EQ(state.GraphKind, 2);
    // The value after --section is split at the comma, so "-20,35" gives X = -20 and Y = 35 even
    // though it starts with a dash.
    EXPECT_EQ(state.SectionX, -20);
    EXPECT_EQ(state.SectionY, 35);
    EXPECT_EQ(state.GraphScalePercent, 10);
    // A colour's graph switch follows its percentage, as the light controls leave it.
    EXPECT_EQ(state.RedGraphOn, 1);
    // Green was set to 0 percent and so is switched off (-1), while red at 100 and blue at 30 are
    // on (1).
    EXPECT_EQ(state.GreenGraphOn, -1);
    EXPECT_EQ(state.BlueGraphOn, 1);
}

TEST(RenderOptions, UnsetParametersKeepTheirValues)
{
    SimulationState state;
    InitialiseState(state, StartupLayout{});
    // The copy is the baseline; because only -o is given, each field checked afterwards must still
    // equal it.
    const SimulationState before = state;
    ApplyRenderOptions(parse({"-o", "a.bmp"}), state);
    EXPECT_EQ(state.ApertureKind, before.ApertureKind);
    EXPECT_EQ(double(state.dhor), double(before.dhor));
    EXPECT_EQ(state.Magnification, before.Magnification);
    EXPECT_EQ(state.PatternKind, before.PatternKind);
    // Leaving out --noise-filter is expected to leave the filter off (0), not to carry over some
    // other value.
    EXPECT_EQ(state.NoiseFilter, 0);
}

TEST(RenderOptions, ValuesMayFollowAnEqualsSignAndFilesADoubleDash)
{
    // Each case has a label, the arguments, the red percentage, output and pattern file it should
    // yield, and std::nullopt where no pattern file is given; "-o=b.png" shows that -o also takes
    // "=", and "--" makes "-odd.BPE" a file even though it starts like -o.
    const struct {
        const char *name;
        std::vector<std::string> arguments;
        int red;
        const char *output;
        std::optional<std::string> patternFile;
    } cases[] = {
        { "value after =", { "--red=100", "-o", "a.png" }, 100, "a.png", std::nullopt },
        { "value as the next argument", { "--red", "7", "-o=b.png" }, 7, "b.png", std::nullopt },
        { "negative section after =", { "--section=-3,4", "--red=0", "-o", "c.png" }, 0, "c.png", std::nullopt },
        { "file after --", { "--red", "5", "-o", "d.png", "--", "-odd.BPE" }, 5, "d.png", "-odd.BPE" },
        { "file before the options", { "old.BPE", "--red=9", "-o", "e.png" }, 9, "e.png", "old.BPE" },
    };
    // The trace labels any failure with the case's name, since all cases share one set of
    // assertions.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const RenderOptions options = parse(testCase.arguments);
        EXPECT_EQ(options.redPercent, testCase.red);
        EXPECT_EQ(options.output, testCase.output);
        EXPECT_EQ(options.patternFile, testCase.patternFile);
    }
}

TEST(RenderOptions, RefusalsNameTheOptionAndTheRange)
{
    // Each case must throw UsageError with exactly this text; the cases show that a malformed
    // number is refused before any range check, that "nan" fails the range test, and that a comma
    // is not accepted as a decimal point.
    const struct {
        std::vector<std::string> arguments;
        const char *message;
    } cases[] = {
        { { "--red=101x", "-o", "a.png" }, "--red needs a whole number, not \"101x\"" },
        { { "--red=65536", "-o", "a.png" }, "--red must lie between 0 and 65535, not 65536" },
        { { "--print-size=0", "--pdf", "p.pdf" }, "--print-size must lie between 1 and 10, not 0" },
        { { "--gamma=0.1", "-o", "a.png" }, "--gamma must lie between 0.2 and 1, not 0.1" },
        { { "--resolution=0", "-o", "a.png" }, "--resolution must lie between 1 and 8, not 0" },
        { { "--resolution", "9", "-o", "a.png" }, "--resolution must lie between 1 and 8, not 9" },
        { { "--gamma", "1.5", "-o", "a.png" }, "--gamma must lie between 0.2 and 1, not 1.5" },
        { { "--gamma", "nan", "-o", "a.png" }, "--gamma must lie between 0.2 and 1, not nan" },
        { { "--gamma", "0,5", "-o", "a.png" }, "--gamma needs a number such as 0.5, not \"0,5\"" },
        { { "--distance", "0.04", "-o", "a.png" }, "--distance must lie between 0.05 and 100 metres, not 0.04" },
        { { "--distance=101", "-o", "a.png" }, "--distance must lie between 0.05 and 100 metres, not 101" },
        { { "--distance", "1m", "-o", "a.png" }, "--distance needs a distance in metres such as 0.5, not \"1m\"" },
        { { "--no-lens", "--white-light", "50", "-o", "a.png" },
            "--no-lens paints the three lights as designed (at any --wavelengths): leave out --white-light, "
            "--true-colour and --physical-brightness" },
        { { "--no-lens", "--full-range", "-o", "a.png" },
            "--no-lens computes every circle over the whole picture with an exact J1 already: leave out --full-range" },
        { { "--no-lens", "--curves", "form", "--csv", "c.csv" },
            "--curves draws the far-field curves, which a screen without a lens does not show: leave out --no-lens "
            "or --curves" },
        { { "--filter", "iris:1", "-o", "a.png" },
            "--filter stands between the lenses that make the image: give --image OUT too" },
        { { "--image", "i.png", "--no-lens" },
            "--image needs the lens that draws the pattern in its focal plane: leave out --no-lens" },
        { { "--image", "i.png", "--filter", "iris:0" },
            "--filter iris:0: iris: R must be a number of mm above 0 and at most 1000, not \"0\"" },
        { { "--image", "i.png", "--filter", "ring:1" },
            "--filter ring:1: unknown filter \"ring:1\": a filter is none, iris:R, stop:R, slit:W,ANGLE (R and W in "
            "mm), orders:LIST (e.g. orders:-1,0,1) or mask:FILE (a PNG picture of the focal plane)" },
        { { "--colour", "red", "-o", "a.png" }, "unknown option \"--colour\"" },
        { { "-o", "a.png", "--red" }, "--red needs a value" },
        { { "-o", "a.png", "a.BPE", "--", "b.BPE" }, "only one pattern file can be given, not also \"b.BPE\"" },
    };
    for (const auto &testCase : cases) {
        try {
            parse(testCase.arguments);
            // ADD_FAILURE rather than FAIL, so that a case that is wrongly accepted does not stop
            // the remaining cases from running.
            ADD_FAILURE() << "accepted: " << testCase.message;
        } catch (const UsageError &error) {
            // The whole message is compared, not only its start as in the shapes test.
            EXPECT_EQ(std::string(error.what()), testCase.message);
        }
    }
}

TEST(RenderOptions, ChosenLightIsCheckedAndNamesWhatIsWrong)
{
    // An empty message only asks for some UsageError and leaves its wording open; this is used for
    // switches given a value, such as "--true-colour=yes".
    const struct {
        std::vector<std::string> arguments;
        const char *message;
    } cases[] = {
        { { "--wavelengths", "633,532", "-o", "a.png" },
            "--wavelengths needs three wavelengths R,G,B in nanometres, such as 633,532,450, not \"633,532\"" },
        { { "--wavelengths", "633,532,450,400", "-o", "a.png" },
            "--wavelengths needs three wavelengths R,G,B in nanometres, such as 633,532,450, not \"633,532,450,400\"" },
        { { "--wavelengths", "633,5x2,450", "-o", "a.png" }, "--wavelengths needs a whole number, not \"5x2\"" },
        { { "--wavelengths", "633,532,", "-o", "a.png" }, "--wavelengths needs a whole number, not \"\"" },
        { { "--wavelengths", "633,532,379", "-o", "a.png" }, "--wavelengths must lie between 380 and 800, not 379" },
        { { "--wavelengths=801,532,450", "-o", "a.png" }, "--wavelengths must lie between 380 and 800, not 801" },
        { { "--white-light", "101", "-o", "a.png" }, "--white-light must lie between 0 and 100, not 101" },
        { { "--white-light", "50", "--wavelengths", "633,532,450", "-o", "a.png" },
            "--white-light replaces the three lights: leave out --wavelengths" },
        { { "--white-light", "50", "--marks-csv", "m.csv" },
            "the theory marks are those of the three lights: leave out --white-light" },
        { { "--true-colour=yes", "-o", "a.png" }, "" }, // a switch takes no value
        { { "--exposure-stops", "31", "-o", "a.png" }, "--exposure-stops must lie between -30 and 30 stops, not 31" },
        { { "--exposure-stops=2x", "-o", "a.png" },
            "--exposure-stops needs a number of stops such as 2 or -3.5, not \"2x\"" },
        { { "--auto-exposure=1", "-o", "a.png" }, "" },
    };
    for (const auto &testCase : cases) {
        try {
            parse(testCase.arguments);
            // These cases have no label, so a failure prints the first two arguments instead;
            // every case has at least two.
            ADD_FAILURE() << "accepted: " << testCase.arguments.front() << ' ' << testCase.arguments[1];
        } catch (const UsageError &error) {
            // Points at the first character, so an empty message skips the text comparison.
            if (*testCase.message != '\0')
                EXPECT_EQ(std::string(error.what()), testCase.message);
        }
    }
}

TEST(RenderOptions, ChosenLightReachesTheLightOptionsAndTheStateWavenumbers)
{
    // With no light option given, the light counts as the designed one.
    const RenderOptions plain = parse({ "-o", "a.png" });
    EXPECT_TRUE(LightOptionsOf(plain).IsDesigned());
    SimulationState designed;
    InitialiseState(designed, StartupLayout {});
    // Both later applications act on this same copy, so the chosen light is applied on top of the
    // plain options' result.
    SimulationState state = designed;
    ApplyRenderOptions(plain, state);
    // Comparing the raw bytes demands the very same Real6 representation, not merely an equal
    // value.
    EXPECT_EQ(state.WavenumberRed.bytes(), designed.WavenumberRed.bytes());

    const RenderOptions chosen = parse({ "--wavelengths=633,532,450", "--true-colour", "--physical-brightness",
        "--full-range", "-o", "a.png" });
    const LightOptions light = LightOptionsOf(chosen);
    EXPECT_EQ(light.wavelengthNm, (std::array<int, 3> { 633, 532, 450 }));
    EXPECT_TRUE(light.trueColour && light.physicalBrightness && light.fullRange && !light.whiteLight);
    ApplyRenderOptions(chosen, state);
    // With --wavelengths given, the green wavenumber must be exactly the Real6 of
    // WavenumberOfWavelength(532).
    EXPECT_EQ(state.WavenumberGreen.bytes(), Real6(WavenumberOfWavelength(532)).bytes());

    const LightOptions exposed
        = LightOptionsOf(parse({ "--auto-exposure", "--exposure-stops", "-3.5", "-o", "a.png" }));
    EXPECT_TRUE(exposed.autoExposure);
    EXPECT_EQ(exposed.exposureStops, -3.5);
    // Automatic exposure and a stop offset are enough to make the light no longer painted as
    // designed.
    EXPECT_FALSE(exposed.PaintsAsDesigned());

    const LightOptions white = LightOptionsOf(parse({ "--white-light", "0", "-o", "a.png" }));
    EXPECT_TRUE(white.whiteLight);
    // White light at 0 percent still switches white light on; the percentage is kept in its own
    // field.
    EXPECT_EQ(white.whiteLightPercent, 0);
    // The designed wavelengths given explicitly are still the designed light.
    EXPECT_TRUE(LightOptionsOf(parse({ "--wavelengths", "800,500,400", "-o", "a.png" })).IsDesigned());
}

TEST(RenderOptions, GammaTakesADecimalNumberFromOneFifthToOne)
{
    // With no --gamma the display gamma is unset and tests false.
    EXPECT_FALSE(parse({ "-o", "a.png" }).displayGamma);
    // The bounds 0.2 and 1 are both accepted, and so is ".25" without a leading zero.
    for (const auto &[text, gamma] : { std::pair { "0.2", 0.2 }, { "0.5", 0.5 }, { "1", 1.0 }, { ".25", 0.25 } })
        EXPECT_EQ(parse({ "--gamma", text, "-o", "a.png" }).displayGamma, gamma) << text;
}

TEST(RenderOptions, BenchTakesADistanceInMetresAndALensSwitch)
{
    const RenderOptions plain = parse({ "-o", "a.png" });
    // With no --distance the screen distance is unset and tests false, and the lens stays in
    // place.
    EXPECT_FALSE(plain.screenDistance);
    EXPECT_FALSE(plain.noLens);
    // Both bounds, 0.05 and 100 metres, are accepted, and decimals are read as metres.
    for (const auto &[text, metres] : { std::pair { "0.05", 0.05 }, { "1", 1.0 }, { "2.5", 2.5 }, { "100", 100.0 } })
        EXPECT_EQ(parse({ "--distance", text, "-o", "a.png" }).screenDistance, metres) << text;
    EXPECT_TRUE(parse({ "--no-lens", "-o", "a.png" }).noLens);
}

// A shape or a mask replaces the designed apertures in the far-field picture; what is worked out for the designed
// apertures alone is refused with it, naming the option and the rule.
TEST(RenderOptions, ShapesAreReadAndTheirRefusalsNameTheOptionAndTheRule)
{
    // The shape's text is kept exactly as given.
    const RenderOptions hexagon = parse({ "--shape", "hexagon:100", "-o", "a.png" });
    EXPECT_EQ(hexagon.shapeText, "hexagon:100");
    // A shape fills in only the shape text; a mask fills in the file and its width instead, read
    // as a decimal (250.5); with neither, the settings are off.
    EXPECT_EQ(ShapeSettingsOf(hexagon), (ShapeSettings { true, "hexagon:100", {}, 0, 0 }));
    const RenderOptions mask = parse({ "--mask", "m.png", "--mask-width=250.5", "-o", "a.png" });
    EXPECT_EQ(ShapeSettingsOf(mask), (ShapeSettings { true, {}, "m.png", 250.5, 0 }));
    EXPECT_FALSE(ShapeSettingsOf(parse({ "-o", "a.png" })).on);

    // Each refusal must begin with the given text, which names the option and the rule it breaks.
    const struct {
        std::vector<std::string> arguments;
        const char *message;
    } cases[] = {
        { { "--shape", "hexagon:1", "-o", "a.png" }, "--shape: hexagon: W must be 5–2000 µm" },
        { { "--shape", "star:5", "-o", "a.png" }, "--shape: unknown shape \"star\"" },
        { { "--shape", "hexagon:100", "--mask", "m.png", "--mask-width", "50", "-o", "a.png" },
            "--shape and --mask together: give one of them" },
        { { "--mask", "m.png", "-o", "a.png" },
            "--mask needs --mask-width, the mask's width on the aperture plane in micrometres" },
        { { "--mask-width", "50", "-o", "a.png" }, "--mask-width needs --mask" },
        { { "--mask", "m.png", "--mask-width", "0", "-o", "a.png" },
            "--mask-width must lie between 1 and 50000 micrometres, not 0" },
        { { "--mask", "m.png", "--mask-width", "50um", "-o", "a.png" },
            "--mask-width needs the mask's width on the aperture plane in micrometres, such as 250, not \"50um\"" },
        { { "--shape", "circle:50", "--no-lens", "-o", "a.png" },
            "--shape is drawn in the far field, with the lens: leave out --no-lens" },
        { { "--mask", "m.png", "--mask-width", "50", "--curves", "form", "--csv", "c.csv" },
            "--curves form and grating are the factors of an array of equal apertures, which --mask is not: give "
            "--curves intensity or average" },
        { { "--shape", "circle:50", "--marks", "-o", "a.png" },
            "--marks and --marks-csv are the theory of the designed apertures, not of --shape: leave them out" },
    };
    for (const auto &testCase : cases) {
        try {
            parse(testCase.arguments);
            ADD_FAILURE() << "accepted: " << testCase.message;
        } catch (const UsageError &error) {
            // Only the start of the message is compared, so text the parser adds after the rule
            // does not matter.
            EXPECT_EQ(std::string(error.what()).substr(0, std::string(testCase.message).size()), testCase.message);
        }
    }
}

TEST(RenderOptions, HelpNeedsNoOutput)
{
    // --help parses without -o, while other argument lists without an output are refused, as the
    // next test shows.
    EXPECT_TRUE(parse({"--help"}).help);
}

TEST(RenderOptions, BadArgumentsAreRefusedWithAReason)
{
    // Each list must throw UsageError; the wording is not checked here, and the trailing remarks
    // give the reason each is expected to fail.
    const std::vector<std::vector<std::string>> cases = {
        {},                                             // nothing to write
        {"a.BPE"},                                      // still nothing to write
        {"--frobnicate", "-o", "a.png"},                // unknown option
        {"-o"},                                         // missing value
        {"--nhor", "two", "-o", "a.png"},               // not a number
        {"--nhor", "3x", "-o", "a.png"},                // trailing junk
        {"--dhor", "-5", "-o", "a.png"},                // below the file's range
        {"--red", "65536", "-o", "a.png"},              // beyond a 16-bit record
        {"--aperture", "triangle", "-o", "a.png"},      // unknown kind
        {"--type", "film", "-o", "a.png"},              // unknown type
        {"--section", "12", "--curves", "form", "--csv", "c.csv"}, // X without Y
        {"--scale", "50", "-o", "a.png"},               // only 100 and 10
        {"--print-size", "11", "--pdf", "p.pdf"},       // sizes 1..10
        {"--csv", "c.csv"},                             // a graph needs its kind
        {"--big", "--curves", "form", "--graphs", "g"}, // graphs live at normal size
        {"a.BPE", "b.BPE", "-o", "a.png"},              // two pattern files
    };
    for (const auto &arguments : cases) {
        // Joins the arguments into one line so that a failure shows which list was accepted.
        std::string line;
        for (const auto &argument : arguments)
            line += argument + ' ';
        EXPECT_THROW(parse(arguments), UsageError) << line;
    }
}

TEST(RenderOptions, UsageExplainsEveryOption)
{
    // This is a plain substring search, so an option counts as explained wherever its text appears
    // in the usage.
    const std::string usage = RenderUsage();
    for (const char *option : { "-o", "--big", "--aperture", "--nhor", "--nver", "--dhor", "--dver", "--Dhor", "--Dver",
             "--red", "--green", "--blue", "--magnification", "--exposure", "--type", "--noise-filter", "--curves",
             "--section", "--scale", "--csv", "--graphs", "--pdf", "--print-size", "--save-bpe", "--gamma", "--marks",
             "--ruler", "--wavelengths", "--true-colour", "--white-light", "--physical-brightness", "--full-range",
             "--auto-exposure", "--exposure-stops", "--distance", "--no-lens", "--resolution", "--no-settings", "--image",
             "--filter", "iris:R", "stop:R", "slit:W,ANGLE", "orders:LIST", "mask:FILE",
             "--help" })
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace ondix::render
