// The transforms with KissFFT (compiled with double-precision values). Its one-dimensional transform serves both
// dimensions: every row in place, then every column gathered through the stride. Its states are only read while
// a transform runs, so arrays may be transformed from several threads at once.

#include "engine/transform/FourierTransform.h"

#include <kiss_fft.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

static_assert(sizeof(kiss_fft_scalar) == sizeof(double), "KissFFT must be compiled with kiss_fft_scalar=double");

namespace ondix {
namespace {

struct KissState {
    kiss_fft_cfg cfg = nullptr;
    int size = 0;

    KissState(int n, bool inverse)
        : cfg(kiss_fft_alloc(n, inverse ? 1 : 0, nullptr, nullptr))
        , size(n)
    {
        if (!cfg)
            throw std::bad_alloc();
    }
    ~KissState() { kiss_fft_free(cfg); }
    KissState(const KissState &) = delete;
    KissState &operator=(const KissState &) = delete;
};

kiss_fft_cpx *asKiss(std::complex<double> *values)
{
    return reinterpret_cast<kiss_fft_cpx *>(values);
}

} // namespace

struct FourierTransform::Plan {
    int rows = 1;
    KissState alongRows;
    KissState alongColumns;
    std::vector<std::complex<double>> buffer; ///< the OwnBuffer transform's values

    Plan(int rowCount, int columnCount, bool inverse)
        : rows(rowCount)
        , alongRows(columnCount, inverse)
        , alongColumns(rowCount, inverse)
    {
    }
};

FourierTransform::FourierTransform(int rows, int columns, Exponent exponent, Placement placement)
    : m_plan(std::make_unique<Plan>(rows, columns, exponent == Exponent::Positive))
{
    if (placement == Placement::OwnBuffer)
        m_plan->buffer.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
}

FourierTransform::~FourierTransform() = default;

std::complex<double> *FourierTransform::buffer() const
{
    return m_plan->buffer.empty() ? nullptr : m_plan->buffer.data();
}

void FourierTransform::run(std::complex<double> *values) const
{
    const int rows = m_plan->rows;
    const int columns = m_plan->alongRows.size;
    std::vector<std::complex<double>> line(static_cast<std::size_t>(std::max(rows, columns)));
    for (int j = 0; j < rows; ++j) {
        std::complex<double> *row = values + static_cast<std::ptrdiff_t>(j) * columns;
        kiss_fft(m_plan->alongRows.cfg, asKiss(row), asKiss(line.data()));
        std::copy(line.begin(), line.begin() + columns, row);
    }
    if (rows == 1)
        return;
    for (int i = 0; i < columns; ++i) {
        kiss_fft_stride(m_plan->alongColumns.cfg, asKiss(values + i), asKiss(line.data()), columns);
        for (int j = 0; j < rows; ++j)
            values[static_cast<std::ptrdiff_t>(j) * columns + i] = line[static_cast<std::size_t>(j)];
    }
}

// KissFFT's real transforms want an even length; the page's pictures are small, so the whole Hermitian array is
// rebuilt from its half and given to the complex transform instead.
struct HalfComplexToReal::Plan {
    FourierTransform complex;
    Plan(int rows, int columns)
        : complex(rows, columns, FourierTransform::Exponent::Positive, FourierTransform::Placement::AnyArray)
    {
    }
};

HalfComplexToReal::HalfComplexToReal(int rows, int columns)
    : m_plan(std::make_unique<Plan>(rows, columns))
    , m_rows(rows)
    , m_columns(columns)
{
}

HalfComplexToReal::~HalfComplexToReal() = default;

void HalfComplexToReal::run(std::complex<double> *half, double *real) const
{
    const std::size_t columns = static_cast<std::size_t>(m_columns);
    const std::size_t rows = static_cast<std::size_t>(m_rows);
    const std::size_t kept = static_cast<std::size_t>(halfColumns());
    std::vector<std::complex<double>> whole(rows * columns);
    for (std::size_t j = 0; j < rows; ++j)
        for (std::size_t i = 0; i < columns; ++i)
            whole[j * columns + i] = i < kept ? half[j * kept + i]
                                              : std::conj(half[((rows - j) % rows) * kept + (columns - i)]);
    m_plan->complex.run(whole.data());
    for (std::size_t n = 0; n < whole.size(); ++n)
        real[n] = whole[n].real();
}

} // namespace ondix
