#pragma once

#include "engine/AidPixels.h"
#include "engine/PatternRaster.h"

#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace ondix {

/// The colour of the halo around an aid of the given colour: black around a light colour, white around a dark one,
/// whichever differs more from it in brightness (relative luminance, as a screen shows sRGB). An aid in its halo
/// stands out on every ground: where the ground is like the aid (a band saturated in the aid's own colour) the halo
/// shows its shape, and where the ground is like the halo (black around a red tick) the aid itself does.
Rgb HaloColourOf(Rgb colour);

/// Places labels so that none covers another or anything reserved: each takes the first of its candidate places
/// that lies inside the picture, `spacing` pixels or more from every label placed before it and `clearance`
/// pixels or more from every reserved box; with no candidate free it is left out.
class LabelBoard {
public:
    LabelBoard(const AidBox &picture, int spacing, int clearance);

    void reserve(const AidBox &box) { m_reserved.add(box); }
    /// The first free candidate, now taken; none when every candidate is taken or off the picture.
    std::optional<AidBox> place(std::span<const AidBox> candidates);
    const std::vector<AidBox> &labels() const { return m_labels.boxes(); }

private:
    /// Boxes filed by the square cells of the picture they touch, so that a candidate is tried only against the
    /// boxes near it: a picture crowded with ticks (a damaged pattern file can ask for thousands of orders) is laid
    /// out as quickly as a plain one.
    class BoxGrid {
    public:
        BoxGrid(const AidBox &area, int cellSize);
        void add(const AidBox &box);
        bool anyOverlaps(const AidBox &box) const;
        const std::vector<AidBox> &boxes() const { return m_boxes; }

    private:
        /// The first and the last cell column (or row) that the pixels from `from` to `to` − 1 touch.
        std::pair<int, int> cellsAlong(int from, int to, int origin, int cellCount) const;

        AidBox m_area;
        int m_cellSize;
        int m_columns;
        int m_rows;
        std::vector<std::vector<int>> m_cells; ///< the boxes touching each cell, row by row
        std::vector<AidBox> m_boxes;
    };

    bool isFree(const AidBox &candidate) const;

    AidBox m_picture;
    int m_spacing;
    int m_clearance;
    BoxGrid m_reserved;
    BoxGrid m_labels;
};

/// Which way a label moves into the picture when its own place is taken.
enum class Inward { Down, Up, Right, Left };

/// A number that names an aid, with the places it may take, best first, each the size of its digits.
struct AidLabel {
    int number = 0;
    Rgb colour;
    int rank = 0; ///< labels of a lower rank are placed first
    std::vector<AidBox> places;
    /// Where every place is taken, the way the label moves on from its first place, a designed pixel at a time, as
    /// far as three labels with the spacing between labels, so that it comes to lie just past what takes its place.
    std::optional<Inward> inward;
};

/// A label given its place.
struct PlacedLabel {
    int number = 0;
    Rgb colour;
    AidBox box; ///< the digits, without their halo
};

/// The teaching aids of one picture gathered before they are painted: ticks, crosses and rings in their colours
/// and the numbers that label them. Every aid is painted in a halo one designed pixel wide (HaloColourOf), so that
/// it shows on black, on white and on a band of its own colour. The labels are placed together, so that none
/// covers another label or a tick, and their digits are those of the built-in font (PixelFont).
class AidSketch {
public:
    /// A sketch for a width × height picture computed at a resolution (AidPixels).
    AidSketch(int width, int height, int resolution);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const AidPixels &pixels() const { return m_pixels; }

    /// A filled box: a tick or a block of a cross, which labels keep clear of.
    void addBox(const AidBox &box, Rgb colour);
    /// The pixels whose distance from (cx, cy) lies within half a designed pixel of the radius: a ring one designed
    /// pixel wide. Labels may lie over a ring.
    void addRing(int cx, int cy, double radius, Rgb colour);
    void addLabel(AidLabel label);

    /// The box of a number's digits with their top-left corner at (left, top).
    AidBox labelBox(int number, int left, int top) const;
    /// A label at an edge of the picture: at its place, moved along the edge until it lies inside the picture, or
    /// further in where that is taken.
    AidLabel edgeLabel(int number, Rgb colour, int rank, const AidBox &place, Inward inward) const;

    /// The labels at their places, rank by rank and within a rank in the order they were added: each at its first
    /// candidate that lies inside the picture, a halo clear of every box and two digit gaps clear of the labels
    /// placed before it. A label with no such place is left out.
    std::vector<PlacedLabel> placedLabels() const;

    /// Paints the halos of every shape and placed label first, then the shapes and labels in the order they were
    /// added, so that no halo covers an aid. Only the pixels of the aids and their halos change.
    void paint(PatternRaster &raster) const;

private:
    struct Ring {
        int cx;
        int cy;
        double radius;
    };
    struct Shape {
        std::variant<AidBox, Ring> form;
        Rgb colour;
    };

    void paintShape(PatternRaster &raster, const Shape &shape, int widening, Rgb colour) const;
    /// The places a label may take, best first.
    void listCandidates(const AidLabel &label, std::vector<AidBox> &candidates) const;

    int m_width;
    int m_height;
    AidPixels m_pixels;
    std::vector<Shape> m_shapes;
    std::vector<AidLabel> m_labels;
};

} // namespace ondix
