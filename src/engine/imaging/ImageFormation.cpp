// The 4f path, worked out with discrete Fourier transforms.
//
// Sampling. The image plane is sampled on the picture's pixels, `pitch` apart, over a field of view N × pitch
// (N the picture's pixels across, or a few more for a fast transform) that holds the whole aperture with a margin. A
// discrete transform over N samples sees the spatial frequencies k / (N pitch) for |k| ≤ N / 2, the band up to the
// Nyquist frequency 1 / (2 pitch), and repeats the image with the period N pitch. So the focal-plane field is taken at
// exactly these frequencies, exactly as the shape's far field gives it (no aperture is sampled, so none of its edges
// alias); the transform of that band is the aperture itself, smoothed to the pixel. A band cut off sharply would make
// every edge ring, ±9 % of the amplitude fading over many pixels (Gibbs's ripples), which belong to the grid and not to
// the optics; so the band rolls off smoothly over its outer 40 % (a raised cosine), an edge becomes a step two pixels
// wide, and a few pixels from an edge the image is the aperture's own transmission. A filter in the focal plane passes
// far less than this band in any experiment worth showing, and its own sharp edge rings as it does on the bench. The
// margin keeps the repeated images from overlapping the picture. Frequencies beyond 1 / λ do not leave the
// aperture (sin θ would exceed 1) and pass no lens; nothing of them reaches the image.
//
// Each frequency fx lands in the focal plane where the pattern shows it: at the angle sin θ = λ fx, the point
// u = f tan θ, as a pattern pixel n lies at tan θ = n / (f × pixels per metre). So a filter of R mm covers the
// pattern pixels the ruler shows within R mm.

#include "engine/imaging/ImageFormation.h"

#include "engine/ChannelMixer.h"
#include "engine/ColourRendering.h"
#include "engine/LightPattern.h"
#include "engine/shapes/ShapeField.h"
#include "engine/shapes/ShapeMaskField.h"
#include "engine/transform/FourierTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondix {

namespace {

using Complex = std::complex<double>;

/// The field of view is this much larger than the aperture: the image keeps a dark border, and the image's
/// repetition one field of view away stays out of the picture.
constexpr double kFieldOfViewMargin = 1.5;

/// How far a piece reaches from the axis in x and y (a strip reaches no distance in y: it is the same all along).
std::array<double, 2> reachOf(const ShapePiece &piece)
{
    double halfX = 0.0;
    double halfY = 0.0;
    switch (piece.kind) {
    case ShapePiece::Kind::Polygon:
        for (const auto &vertex : piece.vertices) {
            halfX = std::max(halfX, std::abs(vertex[0]));
            halfY = std::max(halfY, std::abs(vertex[1]));
        }
        break;
    case ShapePiece::Kind::Circle:
        halfX = halfY = 0.5 * piece.diameter;
        break;
    case ShapePiece::Kind::Strip:
        return { std::abs(piece.x) + 0.5 * (piece.copiesX - 1) * std::abs(piece.stepX) + 0.5 * piece.width, 0.0 };
    }
    return { std::abs(piece.x) + 0.5 * (piece.copiesX - 1) * std::abs(piece.stepX) + halfX,
        std::abs(piece.y) + 0.5 * (piece.copiesY - 1) * std::abs(piece.stepY) + halfY };
}

/// How far the shape's light reaches from the axis in x and y.
std::array<double, 2> reachOf(const ApertureShape &shape)
{
    std::array<double, 2> reach { 0.0, 0.0 };
    const auto include = [&](std::array<double, 2> piece) {
        reach[0] = std::max(reach[0], piece[0]);
        reach[1] = std::max(reach[1], piece[1]);
    };
    for (const ShapePiece &piece : shape.pieces)
        include(reachOf(piece));
    if (shape.mask && shape.mask->width > 0)
        include({ 0.5 * shape.mask->widthMetres,
            0.5 * shape.mask->widthMetres * shape.mask->height / static_cast<double>(shape.mask->width) });
    // A Gaussian beam has fallen to e^−8 of its intensity at its width from the axis.
    if (shape.field)
        include({ shape.field->width, shape.field->round ? shape.field->width : 0.0 });
    return reach;
}

/// The smallest size from `count` on made of the factors 2, 3, 5 and 7 alone, which FFTW transforms fastest
/// (470 has the factor 47). The transform then spans a slightly larger field of view than the picture.
int FastTransformSize(int count)
{
    for (int size = std::max(count, 1);; ++size) {
        int rest = size;
        for (int factor : { 2, 3, 5, 7 })
            while (rest % factor == 0)
                rest /= factor;
        if (rest == 1)
            return size;
    }
}

/// The frequencies k / (count × pitch) in the transform's order: 0, 1, …, then the negative ones.
std::vector<double> transformFrequencies(int count, double pitch)
{
    std::vector<double> frequencies(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k)
        frequencies[static_cast<std::size_t>(k)] = (2 * k < count ? k : k - count) / (count * pitch);
    return frequencies;
}

/// Where the sampling's band starts to roll off, as a share of the Nyquist frequency.
constexpr double kRollOffStart = 0.6;

/// The sampling's band at the frequency f of a grid of this pitch: 1 up to kRollOffStart of the Nyquist
/// frequency 1 / (2 pitch), then falling as a raised cosine to 0 at it.
double samplingBand(double frequency, double pitch)
{
    const double share = std::abs(frequency) * 2.0 * pitch;
    if (share <= kRollOffStart)
        return 1.0;
    const double cosine = std::cos(0.5 * std::numbers::pi * (share - kRollOffStart) / (1.0 - kRollOffStart));
    return cosine * cosine;
}

/// The focal-plane point, in metres from the axis along one axis, of light leaving at sin θ = `sine`.
double focalPoint(double sine, double focalLength)
{
    return focalLength * sine / std::sqrt(1.0 - sine * sine);
}

/// The index, 0..count − 1, of the transform's sample at `offset` samples from the axis.
std::size_t wrapped(int offset, int count)
{
    return static_cast<std::size_t>(((offset % count) + count) % count);
}

} // namespace

/// The half field and the real image of one real transform.
struct ImagingPath::RealScratch {
    RealScratch(std::size_t halfCount, std::size_t count)
        : half(halfCount)
        , image(count)
    {
    }
    std::vector<Complex> half;
    std::vector<double> image;
};

ApertureShape DesignedApertureShape(const SimulationState &state)
{
    const double width = state.dhor;
    const double height = state.dver;
    ShapePiece piece;
    piece.copiesX = state.Nhor;
    piece.stepX = state.Dhor;
    switch (state.ApertureKind) {
    case kSlit:
        piece.kind = ShapePiece::Kind::Strip;
        piece.width = width;
        break;
    case kCircle:
        piece.kind = ShapePiece::Kind::Circle;
        piece.diameter = width;
        piece.copiesY = state.Nver;
        piece.stepY = state.Dver;
        break;
    default:
        piece.kind = ShapePiece::Kind::Polygon;
        piece.vertices = { { -0.5 * width, -0.5 * height }, { 0.5 * width, -0.5 * height },
            { 0.5 * width, 0.5 * height }, { -0.5 * width, 0.5 * height } };
        piece.copiesY = state.Nver;
        piece.stepY = state.Dver;
        break;
    }
    ApertureShape shape;
    shape.pieces.push_back(piece);
    shape.mirrorSymmetric = true;
    return shape;
}

std::optional<double> GratingPeriod(const ApertureShape &shape)
{
    if (shape.pieces.empty() || shape.mask || !IsOneDimensional(shape))
        return std::nullopt;
    const double period = std::abs(shape.pieces.front().stepX);
    for (const ShapePiece &piece : shape.pieces)
        if (piece.kind != ShapePiece::Kind::Strip || piece.copiesX < 2 || std::abs(piece.stepX) != period)
            return std::nullopt;
    if (!(period > 0.0) || !std::isfinite(period))
        return std::nullopt;
    return period;
}

ImageGrid ImageGridFor(const ApertureShape &shape, int columns, int rows)
{
    const std::array<double, 2> reach = reachOf(shape);
    const double pitch = kFieldOfViewMargin * std::max(2.0 * reach[0] / columns, 2.0 * reach[1] / rows);
    // An aperture of no extent (or a damaged one) gets a micrometre per pixel.
    return { columns, rows, pitch > 0.0 && std::isfinite(pitch) ? pitch : 1.0e-6 };
}

/// The transforms from the filtered focal-plane field to the image. The general one is the forward transform,
/// whose sign e^{−2πi f x} is the second lens's, so the image comes out inverted. A real transmission has a
/// focal-plane field F with F(−f) = F(f)*, and through a filter that passes at −f what it passes at f the
/// filtered field G keeps that symmetry and its image is real: then half the field gives it, by the
/// half-complex-to-real transform. That one has the sign e^{+2πi f x}; fed with G* it gives the conjugate of
/// the forward transform of G, which is the same real image.
struct ImagingPath::Transform {
    Transform(int columns, int rows)
        : complex(rows, columns, FourierTransform::Exponent::Negative, FourierTransform::Placement::AnyArray)
        , real(rows, columns)
        , halfColumns(static_cast<std::size_t>(real.halfColumns()))
    {
    }
    FourierTransform complex;
    HalfComplexToReal real;
    std::size_t halfColumns; ///< the complex columns of the real transform's input: columns / 2 + 1
};

ImagingPath::ImagingPath(const ApertureShape &shape, const ImageGrid &grid, int threads)
    : m_grid(grid)
    , m_oneDimensional(IsOneDimensional(shape))
    , m_gratingPeriod(GratingPeriod(shape))
{
    m_grid.columns = std::max(m_grid.columns, 1);
    m_grid.rows = std::max(m_grid.rows, 1);
    const int transformColumns = FastTransformSize(m_grid.columns);
    m_frequencyX = transformFrequencies(transformColumns, m_grid.pitch);
    m_frequencyY = m_oneDimensional ? std::vector<double> { 0.0 }
                                    : transformFrequencies(FastTransformSize(m_grid.rows), m_grid.pitch);
    computeFocalField(shape, threads);
    const int transformRows = static_cast<int>(m_frequencyY.size());
    // The image's pixel (i, j) lies i − cx samples right of and cy − j above the axis; the transform repeats
    // with the field of view, so these offsets wrap round.
    for (int i = 0; i < m_grid.columns; ++i)
        m_sampleColumn.push_back(wrapped(i - CentreOf(m_grid.columns), transformColumns));
    for (int j = 0; j < m_grid.rows; ++j)
        m_sampleRow.push_back(transformRows == 1 ? 0 : wrapped(CentreOf(m_grid.rows) - j, transformRows));
    planTransforms(transformColumns, transformRows);
}

void ImagingPath::computeFocalField(const ApertureShape &shape, int threads)
{
    // With the wavenumber 2π the far field's "sines" are the spatial frequencies themselves.
    const double wavenumber = 2.0 * std::numbers::pi;
    const ShapeField shapeField(shape, wavenumber, m_frequencyX, m_frequencyY);
    const std::size_t columns = m_frequencyX.size();
    m_focalField.resize(columns * m_frequencyY.size());
    if (shape.mask)
        m_focalField = ShapeMaskField(*shape.mask, threads).amplitudes(wavenumber, m_frequencyX, m_frequencyY, threads);
    ForRowBlocks(static_cast<int>(m_frequencyY.size()), threads, [&](int begin, int end) {
        ShapeField::Scratch scratch;
        std::vector<double> re(columns), im(columns);
        for (int j = begin; j < end; ++j) {
            shapeField.row(j, re.data(), im.data(), scratch);
            Complex *row = m_focalField.data() + static_cast<std::size_t>(j) * columns;
            const double band = samplingBand(m_frequencyY[static_cast<std::size_t>(j)], m_grid.pitch);
            for (std::size_t i = 0; i < columns; ++i)
                row[i] = (row[i] + Complex(re[i], im[i])) * band * samplingBand(m_frequencyX[i], m_grid.pitch);
        }
    });
}

void ImagingPath::planTransforms(int columns, int rows)
{
    m_transform = std::make_unique<Transform>(columns, rows);
}

ImagingPath::~ImagingPath() = default;

void ImagingPath::filterInto(const ImageFilter &filter, double wavenumber, double focalLength, std::size_t columnsKept,
    bool conjugate, Complex *values) const
{
    const double wavelength = 2.0 * std::numbers::pi / wavenumber;
    const std::size_t columns = m_frequencyX.size();
    const std::size_t rows = m_frequencyY.size();
    // Σ F H e^{−2πi f·x} Δf approximates ∫ F H e^{−2πi f·x} df, the second lens's transform.
    const double step = 1.0 / (static_cast<double>(columns) * m_grid.pitch)
        * (rows == 1 ? 1.0 : 1.0 / (static_cast<double>(rows) * m_grid.pitch));
    // Where each column's and each row's frequency lands in the focal plane (not a number where the light
    // would leave at sin θ ≥ 1), and which order of the grating it belongs to.
    const auto points = [&](const std::vector<double> &frequencies, std::size_t count) {
        std::vector<double> found;
        for (std::size_t n = 0; n < count; ++n) {
            const double sine = wavelength * frequencies[n];
            found.push_back(std::abs(sine) < 1.0 ? focalPoint(sine, focalLength) : std::nan(""));
        }
        return found;
    };
    const std::vector<double> u = points(m_frequencyX, columnsKept);
    const std::vector<double> v = points(m_frequencyY, rows);
    std::vector<double> orders(columnsKept, std::nan(""));
    if (m_gratingPeriod)
        for (std::size_t i = 0; i < columnsKept; ++i)
            orders[i] = m_frequencyX[i] * *m_gratingPeriod;
    const FocalFilter focalFilter(filter);
    for (std::size_t j = 0; j < rows; ++j) {
        const double sineY = wavelength * m_frequencyY[j];
        const Complex *field = m_focalField.data() + j * columns;
        Complex *row = values + j * columnsKept;
        for (std::size_t i = 0; i < columnsKept; ++i) {
            const double sineX = wavelength * m_frequencyX[i];
            const double passed
                = sineX * sineX + sineY * sineY < 1.0 ? focalFilter.transmission(u[i], v[j], orders[i]) : 0.0;
            const Complex value = passed == 0.0 ? Complex() : field[i] * (passed * step);
            row[i] = conjugate ? std::conj(value) : value;
        }
    }
}

std::vector<Complex> ImagingPath::samples(const ImageFilter &filter, double wavenumber, double focalLength) const
{
    std::vector<Complex> values(m_focalField.size());
    filterInto(filter, wavenumber, focalLength, m_frequencyX.size(), false, values.data());
    m_transform->complex.run(values.data());
    return values;
}

void ImagingPath::intensitySamples(
    const ImageFilter &filter, double wavenumber, double focalLength, std::vector<double> &values) const
{
    values.resize(m_focalField.size());
    if (!FocalFilter(filter).pointSymmetric()) {
        const std::vector<Complex> image = samples(filter, wavenumber, focalLength);
        std::transform(image.begin(), image.end(), values.begin(), [](Complex value) { return std::norm(value); });
        return;
    }
    std::unique_ptr<RealScratch> scratch = takeScratch();
    filterInto(filter, wavenumber, focalLength, m_transform->halfColumns, true, scratch->half.data());
    m_transform->real.run(scratch->half.data(), scratch->image.data());
    std::transform(scratch->image.begin(), scratch->image.end(), values.begin(),
        [](double value) { return value * value; });
    const std::lock_guard<std::mutex> guard(m_scratchLock);
    m_scratch.push_back(std::move(scratch));
}

std::unique_ptr<ImagingPath::RealScratch> ImagingPath::takeScratch() const
{
    {
        const std::lock_guard<std::mutex> guard(m_scratchLock);
        if (!m_scratch.empty()) {
            std::unique_ptr<RealScratch> scratch = std::move(m_scratch.back());
            m_scratch.pop_back();
            return scratch;
        }
    }
    return std::make_unique<RealScratch>(m_transform->halfColumns * m_frequencyY.size(), m_focalField.size());
}

std::vector<Complex> ImagingPath::field(const ImageFilter &filter, double wavenumber, double focalLength) const
{
    return inPictureOrder(samples(filter, wavenumber, focalLength));
}

std::vector<double> ImagingPath::intensity(const ImageFilter &filter, double wavenumber, double focalLength) const
{
    std::vector<double> values;
    intensitySamples(filter, wavenumber, focalLength, values);
    return inPictureOrder(values);
}

namespace {

/// Channel sums of a light at 100 % and exposure 1 through a fully open aperture: just full.
constexpr double kFullPerPercent = 2.55;

/// Σ over the lights of intensity × percentage × exposure time × 2.55 × colour, channel by channel, one value per
/// sample of the path (ImagingPath::sampleOf). The lights' images are worked out `threads` at a time, each on
/// its own thread, and added in the lights' order, so that the sums are the same for any number of threads.
void channelSums(const SimulationState &state, const ImagingPath &path, const ImageFilter &filter,
    const LightOptions &options, int threads, ImageWorkspace &work)
{
    // A light at 0 % adds nothing: its image is not worked out.
    std::vector<PictureLight> lights = PictureLights(state, options);
    std::erase_if(lights, [&](const PictureLight &light) { return light.weight * state.ExposureTime == 0.0; });
    std::array<std::vector<double>, 3> &sums = work.sums;
    for (std::vector<double> &sum : sums)
        sum.clear();
    const int count = static_cast<int>(lights.size());
    const int batch = std::max(threads, 1);
    std::vector<std::vector<double>> &images = work.images;
    images.resize(std::max(images.size(), static_cast<std::size_t>(batch)));
    for (int first = 0; first < count; first += batch) {
        const int size = std::min(batch, count - first);
        ForRowBlocks(size, threads, [&](int begin, int end) {
            for (int n = begin; n < end; ++n)
                path.intensitySamples(filter, lights[static_cast<std::size_t>(first + n)].wavenumber,
                    state.ScreenDistance, images[static_cast<std::size_t>(n)]);
        });
        for (int n = 0; n < size; ++n) {
            const PictureLight &light = lights[static_cast<std::size_t>(first + n)];
            const std::vector<double> &image = images[static_cast<std::size_t>(n)];
            const double scale = kFullPerPercent * light.weight * state.ExposureTime;
            for (std::size_t c = 0; c < 3; ++c) {
                if (light.colour[c] == 0.0)
                    continue;
                sums[c].resize(image.size(), 0.0);
                for (std::size_t p = 0; p < image.size(); ++p)
                    sums[c][p] += image[p] * scale * light.colour[c];
            }
        }
    }
}

} // namespace

void PaintImage(const SimulationState &state, const ImagingPath &path, const ImageFilter &filter,
    const LightOptions &options, PatternRaster &raster, int threads, ImageWorkspace *workspace)
{
    ImageWorkspace ownWorkspace;
    ImageWorkspace &work = workspace ? *workspace : ownWorkspace;
    channelSums(state, path, filter, options, threads, work);
    const std::array<std::vector<double>, 3> &sums = work.sums;
    const bool trueLight = options.trueColour || options.whiteLight;
    ChannelMixer mixer(trueLight);
    const int columns = std::min(raster.width(), path.grid().columns);
    const int rows = std::min(raster.height(), path.grid().rows);
    const auto linear = [&](int i, int j) {
        const std::size_t p = path.sampleOf(i, j);
        const auto sum = [&](std::size_t c) { return sums[c].empty() ? 0.0 : sums[c][p]; };
        const double channel[3] = { sum(0), sum(1), sum(2) };
        return mixer.inGamut(channel);
    };
    double factor = std::exp2(options.exposureStops);
    if (options.autoExposure) {
        double brightest = 0.0;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                for (double value : linear(i, j))
                    brightest = std::max(brightest, value);
        if (brightest > 0.0 && std::isfinite(brightest))
            factor *= 255.0 / brightest;
    }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            ColourShares shares = linear(i, j);
            for (double &share : shares)
                share *= factor;
            raster.setPixel(i, j, mixer.encoded(shares));
        }
}

} // namespace ondix
