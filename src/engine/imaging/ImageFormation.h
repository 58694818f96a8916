#pragma once

// The image of the aperture made by a second lens behind the pattern (a 4f path): the first lens of focal length
// f draws the far field in its focal plane, a filter there takes away part of it, and a second lens of the same
// focal length turns what is left back into an image of the aperture, inverted and at magnification 1. Each light
// is coherent and forms its own image; the images' intensities are painted as the pattern's lights are.

#include "engine/PatternRaster.h"
#include "engine/RowBlocks.h"
#include "engine/imaging/ImageFilter.h"
#include "engine/shapes/ApertureShape.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

#include <array>
#include <complex>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ondix {

/// The shape of the state's designed aperture: its slits (strips), rectangles or circles, Nhor × Nver of them
/// at the distances Dhor and Dver, centred on the axis.
ApertureShape DesignedApertureShape(const SimulationState &state);

/// The period of a shape that is a grating of slits (strips repeated across at one step), if it is one.
std::optional<double> GratingPeriod(const ApertureShape &shape);

/// The sampling of the image plane: columns × rows pixels `pitch` metres apart, the optical axis at the pixel
/// (CentreOf(columns), CentreOf(rows)), x to the right and y upwards.
struct ImageGrid {
    int columns = 0;
    int rows = 0;
    double pitch = 0.0;
};

/// The grid of a columns × rows picture of the shape's image: the pitch at which the image of the whole
/// aperture, with a margin, fills the picture's width or height.
ImageGrid ImageGridFor(const ApertureShape &shape, int columns, int rows);

/// The focal-plane field of a shape on a grid, and the images it forms through filters. The field does not
/// depend on the light or the filter, so it is worked out once; each image then costs one filtering and one
/// Fourier transform per light.
class ImagingPath {
public:
    ImagingPath(const ApertureShape &shape, const ImageGrid &grid, int threads = AllCores());
    ~ImagingPath();
    ImagingPath(const ImagingPath &) = delete;
    ImagingPath &operator=(const ImagingPath &) = delete;

    const ImageGrid &grid() const { return m_grid; }

    /// The image field of light of wavenumber k through the filter with lenses of focal length f, row-major
    /// with row 0 on top; an open part of transmission t images to amplitude t.
    std::vector<std::complex<double>> field(const ImageFilter &filter, double wavenumber, double focalLength) const;

    /// |field|², the image's intensity relative to that of a fully open aperture.
    std::vector<double> intensity(const ImageFilter &filter, double wavenumber, double focalLength) const;

    /// The image field in the transform's own order, pixel (i, j) at sampleOf(i, j): one sample per pixel, or
    /// for a shape of strips, whose image is the same all the way down, one row of them.
    std::vector<std::complex<double>> samples(const ImageFilter &filter, double wavenumber, double focalLength) const;

    /// |samples|² into `values`, by the real transform where the filter lets the image be real
    /// (FocalFilter::pointSymmetric). Images of several lights may be worked out at once on several threads.
    void intensitySamples(
        const ImageFilter &filter, double wavenumber, double focalLength, std::vector<double> &values) const;
    std::size_t sampleOf(int i, int j) const
    {
        return m_sampleRow[static_cast<std::size_t>(j)] * m_frequencyX.size()
            + m_sampleColumn[static_cast<std::size_t>(i)];
    }

private:
    struct Transform;
    struct RealScratch;
    std::unique_ptr<RealScratch> takeScratch() const;
    void computeFocalField(const ApertureShape &shape, int threads);
    void planTransforms(int columns, int rows);
    /// The focal-plane field through the filter, times the frequency step, into rows × columnsKept values (the
    /// first columnsKept columns of the transform's order), conjugated if asked.
    void filterInto(const ImageFilter &filter, double wavenumber, double focalLength, std::size_t columnsKept,
        bool conjugate, std::complex<double> *values) const;
    /// The samples of the picture's pixels, row-major with row 0 on top.
    template <typename Value> std::vector<Value> inPictureOrder(const std::vector<Value> &values) const
    {
        std::vector<Value> picture;
        picture.reserve(static_cast<std::size_t>(m_grid.columns) * static_cast<std::size_t>(m_grid.rows));
        for (int j = 0; j < m_grid.rows; ++j)
            for (int i = 0; i < m_grid.columns; ++i)
                picture.push_back(values[sampleOf(i, j)]);
        return picture;
    }

    ImageGrid m_grid;
    bool m_oneDimensional = false;
    std::optional<double> m_gratingPeriod;
    std::vector<double> m_frequencyX, m_frequencyY; ///< per metre, in the Fourier transform's order
    std::vector<std::complex<double>> m_focalField;
    std::vector<std::size_t> m_sampleColumn, m_sampleRow; ///< ∫ t e^{−2πi f·r} dA at the grid's frequencies
    std::unique_ptr<Transform> m_transform;
    /// Room for the real transforms, kept from image to image: a change of the filter then works in memory
    /// that is there already. One for each thread that has made an image at once.
    mutable std::vector<std::unique_ptr<RealScratch>> m_scratch;
    mutable std::mutex m_scratchLock;
};

/// Memory for painting images, kept by a caller that paints one image after another (as a filter is dragged), so
/// that each painting works in memory that is there already.
struct ImageWorkspace {
    std::vector<std::vector<double>> images; ///< the lights' intensities being worked out at once
    std::array<std::vector<double>, 3> sums; ///< per channel; empty where no light has that colour
};

/// The image as a picture on the raster: each light of PictureLights forms its image, its intensity times the
/// light's percentage, the exposure time and 2.55 (a fully open aperture in one light at 100 % and exposure 1
/// just fills its channel), times 2^exposureStops and with the automatic exposure the factor that just fills the
/// brightest channel; the channel sums become colours by the pattern's mixer. Always a PHOTO picture: an image
/// has no grain of its own. The lights' images are shared between `threads` threads.
void PaintImage(const SimulationState &state, const ImagingPath &path, const ImageFilter &filter,
    const LightOptions &options, PatternRaster &raster, int threads = AllCores(), ImageWorkspace *workspace = nullptr);

} // namespace ondix
