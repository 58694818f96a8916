/*
 * Checks the CSV export of section curves. The fixture sets a state with red and blue graphs on
 * and green off. Each call of rows computes the curves for a 336 × 297 picture, writes them with
 * WriteSectionCsv and splits the text back into cells. The tests check the header, that x rows
 * come before y rows, which columns stay empty, and that a printed value parses back to exactly
 * what PlottedValue gives.
 */
#include "frame/startup/Startup.h"
#include "graphs/SectionCsv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ondix {
namespace {

// std::getline yields no field after a final separator, so a trailing newline adds no empty row,
// which keeps the row counts below exact; for commas the empty last cell is appended by hand, e.g.
// "a,b," gives a, b and an empty third cell.
std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (separator == ',' && !text.empty() && text.back() == separator)
        parts.emplace_back(); // an empty last cell
    return parts;
}

class SectionCsvTest : public ::testing::Test {
protected:
    SectionCsvTest()
    {
        InitialiseState(state, StartupLayout {});
        state.RedPercent = 80;
        state.GreenPercent = 0; // its switch stays off, as the light controls leave it
        state.BluePercent = 40;
        state.RedGraphOn = 1;
        state.BlueGraphOn = 1;
    }

    // The curves are recomputed on each call, so a test can change the state first, and they are
    // kept in the fixture so a test can compare cells with the samples.
    std::vector<std::vector<std::string>> rows(std::int32_t kind)
    {
        curves = ComputeSectionCurves(state, j1, 336, 297);
        std::ostringstream out;
        WriteSectionCsv(out, state, curves, kind);
        std::vector<std::vector<std::string>> table;
        for (const std::string &line : Split(out.str(), '\n'))
            table.push_back(Split(line, ','));
        return table;
    }

    SimulationState state;
    J1Tables j1 = J1TablesInMemory();
    SectionCurves curves;
};

TEST_F(SectionCsvTest, RectangleRowsInDrawingOrderWithEmptyCellsForUndrawnCurves)
{
    state.ApertureKind = kRectangle;
    state.SectionX = -15;
    state.SectionY = 30;
    const auto table = rows(kIntensityGraph);
    // Table row 168 is the first y row, so YSamples[9] below is table row 177.
    ASSERT_EQ(table.size(), 1u + 167 + 147);
    EXPECT_EQ(table[0], (std::vector<std::string> { "axis", "distance", "red", "green", "blue", "average" }));
    EXPECT_EQ(table[1][0], "x");
    EXPECT_EQ(table[1][1], "1");
    EXPECT_EQ(table[167][1], "167");
    EXPECT_EQ(table[168][0], "y");
    EXPECT_EQ(table[168][1], "1");
    EXPECT_EQ(table.back()[1], "147");
    for (std::size_t n = 1; n < table.size(); ++n) {
        ASSERT_EQ(table[n].size(), 6u);
        EXPECT_FALSE(table[n][2].empty());
        EXPECT_TRUE(table[n][3].empty());
        EXPECT_FALSE(table[n][4].empty());
        EXPECT_TRUE(table[n][5].empty());
    }
    // Seventeen significant digits read back to the very double that is plotted.
    const SectionSample &sample = curves.YSamples[9];
    EXPECT_EQ(std::stod(table[168 + 9][2]), PlottedValue(state, sample, kIntensityGraph, kRed));
    EXPECT_EQ(std::stod(table[168 + 9][4]), PlottedValue(state, sample, kIntensityGraph, kBlue));
}

TEST_F(SectionCsvTest, AverageFillsOnlyItsColumn)
{
    state.ApertureKind = kCircle;
    const auto table = rows(kAverageGraph);
    for (std::size_t n = 1; n < table.size(); ++n) {
        ASSERT_EQ(table[n].size(), 6u);
        EXPECT_TRUE(table[n][2].empty() && table[n][3].empty() && table[n][4].empty());
        EXPECT_FALSE(table[n][5].empty());
    }
    EXPECT_EQ(std::stod(table[5][5]), PlottedValue(state, curves.XSamples[4], kAverageGraph, 0));
}

TEST_F(SectionCsvTest, SlitHasOneYRowOnlyForIntensityAndAverage)
{
    state.ApertureKind = kSlit;
    state.SectionX = -25;
    struct Row {
        std::int32_t kind;
        std::size_t lines;
    };
    // Row 168 is still an x row for a slit; intensity and average add one y row after it, whose
    // distance is the SectionX value, −25, while the two factor graphs add none.
    for (const Row row : { Row { kIntensityGraph, 170 }, Row { kAverageGraph, 170 }, Row { kFormFactorGraph, 169 },
             Row { kGratingFactorGraph, 169 } }) {
        SCOPED_TRACE(row.kind);
        const auto table = rows(row.kind);
        ASSERT_EQ(table.size(), row.lines);
        EXPECT_EQ(table[168][0], "x");
        if (row.lines == 170) {
            EXPECT_EQ(table[169][0], "y");
            EXPECT_EQ(table[169][1], "-25");
        }
    }
}

} // namespace
} // namespace ondix
