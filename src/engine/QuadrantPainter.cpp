// The walk over one quadrant of the raster, shared by the rectangle and the circle: how far it goes, how
// its rows of intensities become channel values, and how those become a PHOTO or a DOT picture.

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/RowKernels.h"

#include <algorithm>
#include <cstring>

namespace ondix {

// Counts pixels out from the centre until the previous pixel's angle reaches kWalkAngleLimit or
// `end` is reached. Because the test uses the previous angle, the first pixel at or past the limit
// is still counted: if PixelAngle(state, 2) is the first to reach it, n ends at 3. The result is 0
// only when end ≤ 0.
int WalkLength(const SimulationState &state, int end)
{
    int n = 0;
    double previousAngle = 0.0;
    while (n < end && previousAngle < kWalkAngleLimit) {
        previousAngle = PixelAngle(state, n);
        ++n;
    }
    return n;
}

// Each walk is bounded by the centre index itself, so a quadrant never holds more columns than
// PatternCentreX or more rows than PatternCentreY.
QuadrantExtent QuadrantWalk(const SimulationState &state)
{
    return { WalkLength(state, state.PatternCentreX), WalkLength(state, state.PatternCentreY) };
}

void StartQuadrantPattern(SimulationState &state, PatternRaster &raster, RandomSource &random)
{
    // The centre has to be set before any walk, because QuadrantWalk reads it from the state.
    state.PatternCentreX = CentreOf(raster.width());
    state.PatternCentreY = CentreOf(raster.height());
    // With NoiseFilter 0, DOT noise is drawn first so that the pattern's dots then mix over it.
    if (state.PatternKind == kDot && state.NoiseFilter == 0)
        DrawNoise(state, raster, random);
}

// Every computed pixel starts flagged as drawn, and the channel rows start at zero.
QuadrantRowWriter::QuadrantRowWriter(const SimulationState &state, QuadrantRows &rows, int columns)
    : m_state(state)
    , m_rows(rows)
    , m_intensity(static_cast<std::size_t>(columns))
    , m_values(static_cast<std::size_t>(columns))
    , m_drawn(static_cast<std::size_t>(columns), 1)
{
    for (auto &values : m_channel)
        values.assign(static_cast<std::size_t>(columns), 0);
}

void QuadrantRowWriter::storeChannel(Light light)
{
    // Turns the intensity row, which must already be filled for this light, into that light's
    // channel bytes, using its percentage and the exposure time.
    ChannelValues(m_intensity.data(), m_intensity.size(), Percent(m_state, light), m_state.ExposureTime,
        m_channel[static_cast<int>(light)].data());
}

void QuadrantRowWriter::write(int j)
{
    // Plain pointers: the byte stores could otherwise alias the vectors' own pointers and end vectorising.
    const std::uint8_t *red = m_channel[0].data();
    const std::uint8_t *green = m_channel[1].data();
    const std::uint8_t *blue = m_channel[2].data();
    Rgb *values = m_values.data();
    const std::size_t columns = m_values.size();
    for (std::size_t i = 0; i < columns; ++i)
        values[i] = Rgb { red[i], green[i], blue[i] };
    // The finished row j goes to the sink, which may paint it or store it.
    m_rows.row(j, static_cast<int>(columns), values, m_drawn.data());
}

QuadrantPainter::QuadrantPainter(const SimulationState &state, PatternRaster &raster, RandomSource &random)
    : m_state(state)
    , m_raster(raster)
    , m_random(random)
{
    const auto [columns, rows] = QuadrantWalk(state);
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    // True only when all four mirror images of every computed pixel fall inside the raster. Only
    // then can the row path below write through row() without bounds checks. An empty walk gives
    // false.
    m_mirrorsInside = columns > 0 && rows > 0 && cx - (columns - 1) >= 0 && cx + (columns - 1) < raster.width()
        && cy - (rows - 1) >= 0 && cy + (rows - 1) < raster.height();
}

void QuadrantPainter::row(int j, int columns, const Rgb *values, const std::uint8_t *drawn)
{
    if (m_state.PatternKind == kPhoto) {
        if (!m_mirrorsInside) {
            for (int i = 0; i < columns; ++i)
                if (drawn[i])
                    PlotQuadPixel(m_state, m_raster, i, j, values[i]);
            return;
        }
        // The four mirror images of different computed pixels never coincide, so writing them row by row
        // gives the same picture as PlotQuadPixel pixel by pixel.
        const int cx = m_state.PatternCentreX;
        const int cy = m_state.PatternCentreY;
        // The fast path applies only when every pixel of the row is drawn; otherwise skipped
        // pixels must keep what the raster already holds.
        if (std::all_of(drawn, drawn + columns, [](std::uint8_t flag) { return flag != 0; })) {
            // The whole row: the right half as it comes, the left half reversed, then the lower row as a copy
            // of the upper one.
            static_assert(sizeof(Rgb) == 3);
            std::uint8_t *upper = m_raster.row(cy - j);
            // The right half starts at the centre column, so values[0] lands at cx.
            std::memcpy(upper + static_cast<std::size_t>(cx) * 3, values, static_cast<std::size_t>(columns) * 3);
            std::uint8_t *left = upper + static_cast<std::size_t>(cx) * 3;
            // i starts at 1 so that the centre column is not written twice. values[i] goes to
            // column cx − i.
            for (int i = 1; i < columns; ++i) {
                left -= 3;
                std::memcpy(left, &values[i], 3);
            }
            // Row j = 0 is the centre row and is its own mirror. Otherwise the whole span from cx
            // − (columns − 1) is copied, which is 2 × columns − 1 pixels: 5 pixels, cx − 2 to cx +
            // 2, for 3 columns.
            if (j > 0)
                std::memcpy(m_raster.row(cy + j) + (left - upper), left, static_cast<std::size_t>(2 * columns - 1) * 3);
            return;
        }
        // When j = 0 both pointers name the same row, and the second pass repeats the same values.
        std::uint8_t *rows[2] = { m_raster.row(cy - j), m_raster.row(cy + j) };
        for (std::uint8_t *row : rows) {
            std::uint8_t *right = row + static_cast<std::size_t>(cx) * 3;
            for (int i = 0; i < columns; ++i, right += 3) {
                if (!drawn[i])
                    continue;
                // right points to column cx + i, so stepping back 6i bytes reaches column cx − i;
                // for i = 0 both are the centre pixel.
                std::uint8_t *left = right - static_cast<std::size_t>(i) * 6;
                left[0] = right[0] = values[i].r;
                left[1] = right[1] = values[i].g;
                left[2] = right[2] = values[i].b;
            }
        }
        return;
    }
    if (m_state.PatternKind != kDot)
        return;
    for (int i = 0; i < columns; ++i) {
        if (!drawn[i])
            continue;
        // The palette is calibrated once from the raster as it stands, including any noise, when
        // the centre pixel is reached.
        if (i == 0 && j == 0)
            m_palette = CalibrateDotPalette(m_raster);
        ScatterQuadDots(m_state, m_raster, m_random, m_palette, i, j, values[i].r, values[i].g, values[i].b);
    }
}

namespace {

// A sink that keeps the quadrant's rows instead of painting them: values and flags are appended
// row after row, and columns holds the width of the last row.
class Collector final : public QuadrantRows {
public:
    explicit Collector(QuadrantValues &grid)
        : m_grid(grid)
    {
    }
    void row(int, int columns, const Rgb *values, const std::uint8_t *drawn) override
    {
        m_grid.columns = columns;
        ++m_grid.rows;
        m_grid.values.insert(m_grid.values.end(), values, values + columns);
        m_grid.drawn.insert(m_grid.drawn.end(), drawn, drawn + columns);
    }

private:
    QuadrantValues &m_grid;
};

} // namespace

// The rectangle's quadrant as a grid of channel values and drawn flags, leaving any raster
// untouched.
QuadrantValues RectangleQuadrantValues(const SimulationState &state)
{
    QuadrantValues grid;
    Collector collector(grid);
    RectangleQuadrantRows(state, collector);
    return grid;
}

QuadrantValues CircleQuadrantValues(const SimulationState &state, const J1Tables &j1)
{
    QuadrantValues grid;
    Collector collector(grid);
    CircleQuadrantRows(state, j1, collector);
    return grid;
}

} // namespace ondix
