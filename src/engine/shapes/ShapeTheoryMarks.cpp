// A shape's theory marks are those of the designed kind it is made of: the shape is described as that kind's
// state, and the designed list is made for it.

#include "engine/shapes/ShapeTheoryMarks.h"

#include <cmath>
#include <optional>

namespace ondix {

namespace {

/// The designed state whose marks the shape has, if any.
std::optional<SimulationState> designedEquivalent(const SimulationState &state, const ApertureShape &shape)
{
    if (shape.mask || shape.pieces.empty())
        return std::nullopt;
    SimulationState designed = state;
    const ShapePiece &piece = shape.pieces.front();
    designed.Nhor = piece.copiesX;
    designed.Nver = piece.copiesY;
    designed.Dhor = piece.stepX;
    designed.Dver = piece.stepY;
    if (piece.kind == ShapePiece::Kind::Circle) {
        // Circles of one diameter at random places keep the single circle's rings.
        for (const ShapePiece &other : shape.pieces)
            if (other.kind != ShapePiece::Kind::Circle || other.diameter != piece.diameter)
                return std::nullopt;
        designed.ApertureKind = kCircle;
        designed.dhor = designed.dver = piece.diameter;
        if (shape.pieces.size() > 1)
            designed.Nhor = designed.Nver = 1;
        return designed;
    }
    if (shape.pieces.size() > 1)
        return std::nullopt;
    if (piece.kind == ShapePiece::Kind::Strip) {
        designed.ApertureKind = kSlit;
        designed.dhor = piece.width;
        return designed;
    }
    const auto &v = piece.vertices;
    const bool upright
        = v.size() == 4 && v[0][1] == v[1][1] && v[1][0] == v[2][0] && v[2][1] == v[3][1] && v[3][0] == v[0][0];
    if (!upright)
        return std::nullopt;
    designed.ApertureKind = kRectangle;
    designed.dhor = std::abs(v[1][0] - v[0][0]);
    designed.dver = std::abs(v[2][1] - v[1][1]);
    return designed;
}

} // namespace

std::vector<TheoryMark> ListShapeTheoryMarks(
    const SimulationState &state, const ApertureShape &shape, int pictureWidth, int pictureHeight)
{
    const std::optional<SimulationState> designed = designedEquivalent(state, shape);
    if (!designed)
        return {};
    return ListTheoryMarks(*designed, pictureWidth, pictureHeight);
}

} // namespace ondix
