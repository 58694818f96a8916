// The teaching aids are gathered before they are painted, so that their labels can be given places together and
// every aid can be painted in a halo that no other aid's halo covers.

#include "engine/AidSketch.h"

#include "engine/PixelFont.h"

#include <algorithm>
#include <cmath>

namespace ondix {
namespace {

constexpr int kHaloWidth = 1; ///< designed pixels of halo around every aid
/// Designed pixels between two labels: two gaps between digits, so that two labels side by side never read as
/// one number.
constexpr int kLabelSpacing = 2 * kFontPixel;
constexpr int kLabelFallbacks = 3; ///< labels' room further in that a label can move when its own place is taken

constexpr Rgb kBlack { 0, 0, 0 };
constexpr Rgb kWhite { 255, 255, 255 };

/// The light a screen gives for an sRGB channel value, from 0 to 1.
double linearLight(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(Rgb colour)
{
    return 0.2126 * linearLight(colour.r) + 0.7152 * linearLight(colour.g) + 0.0722 * linearLight(colour.b);
}

/// The pixels whose distance from the centre lies within halfWidth of the radius.
void paintRing(PatternRaster &raster, int cx, int cy, double radius, double halfWidth, Rgb colour)
{
    // Only the ring's bounding square can hold such pixels.
    const int reach = static_cast<int>(std::ceil(radius + halfWidth));
    const int top = std::max(0, cy - reach), bottom = std::min(raster.height() - 1, cy + reach);
    const int left = std::max(0, cx - reach), right = std::min(raster.width() - 1, cx + reach);
    const double outer = radius + halfWidth;
    const double inner = radius - halfWidth;
    for (int y = top; y <= bottom; ++y) {
        // In this row the ring's pixels lie between these distances from the centre column; widened by a pixel
        // each way, so that the exact test below still decides every pixel, only far fewer are tried.
        const double dy = y - cy;
        const int farthest = static_cast<int>(std::ceil(std::sqrt(std::max(0.0, outer * outer - dy * dy)))) + 1;
        const int nearest
            = inner > std::abs(dy) ? static_cast<int>(std::floor(std::sqrt(inner * inner - dy * dy))) - 1 : 0;
        for (const int side : { -1, 1 })
            for (int distance = std::max(nearest, 0); distance <= farthest; ++distance) {
                const int x = cx + side * distance;
                if (x >= left && x <= right && std::abs(std::hypot(x - cx, y - cy) - radius) <= halfWidth)
                    raster.setPixel(x, y, colour);
            }
    }
}

void fill(PatternRaster &raster, const AidBox &box, Rgb colour)
{
    raster.fillRectangle(box.left, box.top, box.right, box.bottom, colour);
}

} // namespace

Rgb HaloColourOf(Rgb colour)
{
    // At this luminance black and white differ equally from the colour: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
    const double equalContrast = std::sqrt(1.05 * 0.05) - 0.05;
    return relativeLuminance(colour) > equalContrast ? kBlack : kWhite;
}

LabelBoard::BoxGrid::BoxGrid(const AidBox &area, int cellSize)
    : m_area(area)
    , m_cellSize(std::max(1, cellSize))
    , m_columns(std::max(1, (area.width() + m_cellSize - 1) / m_cellSize))
    , m_rows(std::max(1, (area.height() + m_cellSize - 1) / m_cellSize))
    , m_cells(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows))
{
}

std::pair<int, int> LabelBoard::BoxGrid::cellsAlong(int from, int to, int origin, int cellCount) const
{
    // A box beyond the area is filed in the cells at its edge, so that it is still found there.
    const auto cellOf = [&](int at) { return std::clamp((at - origin) / m_cellSize, 0, cellCount - 1); };
    return { cellOf(std::max(from, origin)), cellOf(std::max(to - 1, origin)) };
}

void LabelBoard::BoxGrid::add(const AidBox &box)
{
    const auto [left, right] = cellsAlong(box.left, box.right, m_area.left, m_columns);
    const auto [top, bottom] = cellsAlong(box.top, box.bottom, m_area.top, m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            m_cells[static_cast<std::size_t>(row * m_columns + column)].push_back(static_cast<int>(m_boxes.size()));
    m_boxes.push_back(box);
}

bool LabelBoard::BoxGrid::anyOverlaps(const AidBox &box) const
{
    const auto [left, right] = cellsAlong(box.left, box.right, m_area.left, m_columns);
    const auto [top, bottom] = cellsAlong(box.top, box.bottom, m_area.top, m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (const int index : m_cells[static_cast<std::size_t>(row * m_columns + column)])
                if (m_boxes[static_cast<std::size_t>(index)].overlaps(box))
                    return true;
    return false;
}

LabelBoard::LabelBoard(const AidBox &picture, int spacing, int clearance)
    : m_picture(picture)
    , m_spacing(spacing)
    , m_clearance(clearance)
    // Cells four times the spacing between labels: a candidate then meets the boxes of a few cells.
    , m_reserved(picture, 4 * spacing)
    , m_labels(picture, 4 * spacing)
{
}

std::optional<AidBox> LabelBoard::place(std::span<const AidBox> candidates)
{
    for (const AidBox &candidate : candidates)
        if (isFree(candidate)) {
            m_labels.add(candidate);
            return candidate;
        }
    return std::nullopt;
}

bool LabelBoard::isFree(const AidBox &candidate) const
{
    return m_picture.contains(candidate) && !m_labels.anyOverlaps(candidate.grown(m_spacing))
        && !m_reserved.anyOverlaps(candidate.grown(m_clearance));
}

AidSketch::AidSketch(int width, int height, int resolution)
    : m_width(width)
    , m_height(height)
    , m_pixels { resolution }
{
}

void AidSketch::addBox(const AidBox &box, Rgb colour)
{
    m_shapes.push_back({ box, colour });
}

void AidSketch::addRing(int cx, int cy, double radius, Rgb colour)
{
    m_shapes.push_back({ Ring { cx, cy, radius }, colour });
}

void AidSketch::addLabel(AidLabel label)
{
    m_labels.push_back(std::move(label));
}

AidBox AidSketch::labelBox(int number, int left, int top) const
{
    return { left, top, left + m_pixels.scaled(NumberWidth(number)), top + m_pixels.scaled(kDigitHeight) };
}

AidLabel AidSketch::edgeLabel(int number, Rgb colour, int rank, const AidBox &place, Inward inward) const
{
    // Along its edge a label keeps inside the picture where the picture has room for it.
    const auto along
        = [](int start, int length, int room) { return std::max(0, std::min(start, room - length)) - start; };
    const bool vertical = inward == Inward::Down || inward == Inward::Up;
    const AidBox inside = vertical ? place.moved(along(place.left, place.width(), m_width), 0)
                                     : place.moved(0, along(place.top, place.height(), m_height));
    return { number, colour, rank, { inside }, inward };
}

void AidSketch::listCandidates(const AidLabel &label, std::vector<AidBox> &candidates) const
{
    candidates.assign(label.places.begin(), label.places.end());
    if (!label.inward || label.places.empty())
        return;
    const AidBox &first = label.places.front();
    const bool vertical = *label.inward == Inward::Down || *label.inward == Inward::Up;
    const int sign = *label.inward == Inward::Down || *label.inward == Inward::Right ? 1 : -1;
    const int farthest
        = kLabelFallbacks * ((vertical ? first.height() : first.width()) + m_pixels.scaled(kLabelSpacing));
    for (int shift = std::max(1, m_pixels.size); shift <= farthest; shift += std::max(1, m_pixels.size))
        candidates.push_back(vertical ? first.moved(0, sign * shift) : first.moved(sign * shift, 0));
}

std::vector<PlacedLabel> AidSketch::placedLabels() const
{
    if (m_labels.empty())
        return {};
    LabelBoard board({ 0, 0, m_width, m_height }, m_pixels.scaled(kLabelSpacing), m_pixels.scaled(kHaloWidth));
    for (const Shape &shape : m_shapes)
        if (const auto *box = std::get_if<AidBox>(&shape.form))
            board.reserve(*box);
    std::vector<const AidLabel *> byRank;
    for (const AidLabel &label : m_labels)
        byRank.push_back(&label);
    std::stable_sort(
        byRank.begin(), byRank.end(), [](const AidLabel *a, const AidLabel *b) { return a->rank < b->rank; });
    std::vector<PlacedLabel> placed;
    std::vector<AidBox> candidates;
    for (const AidLabel *label : byRank) {
        listCandidates(*label, candidates);
        if (const std::optional<AidBox> box = board.place(candidates))
            placed.push_back({ label->number, label->colour, *box });
    }
    return placed;
}

void AidSketch::paintShape(PatternRaster &raster, const Shape &shape, int widening, Rgb colour) const
{
    if (const auto *box = std::get_if<AidBox>(&shape.form)) {
        fill(raster, box->grown(widening), colour);
    } else {
        const Ring &ring = std::get<Ring>(shape.form);
        paintRing(raster, ring.cx, ring.cy, ring.radius, 0.5 * m_pixels.size + widening, colour);
    }
}

void AidSketch::paint(PatternRaster &raster) const
{
    const std::vector<PlacedLabel> labels = placedLabels();
    const auto paintLabel = [&](const PlacedLabel &label, int widening, Rgb colour) {
        for (const AidBox &block : NumberBlocks(label.number, label.box.left, label.box.top, m_pixels.size))
            fill(raster, block.grown(widening), colour);
    };
    const int halo = m_pixels.scaled(kHaloWidth);
    for (const Shape &shape : m_shapes)
        paintShape(raster, shape, halo, HaloColourOf(shape.colour));
    for (const PlacedLabel &label : labels)
        paintLabel(label, halo, HaloColourOf(label.colour));
    for (const Shape &shape : m_shapes)
        paintShape(raster, shape, 0, shape.colour);
    for (const PlacedLabel &label : labels)
        paintLabel(label, 0, label.colour);
}

} // namespace ondix
