// The transforms with FFTW: a plan made with FFTW_ESTIMATE (quick to make, and the same plan on every run, so
// that every run gives the same pictures), for the transform's own aligned buffer or for arrays of any alignment.

#include "engine/transform/FftwPlanner.h"
#include "engine/transform/FourierTransform.h"

#include <fftw3.h>

namespace ondix {

std::mutex &FftwPlannerLock()
{
    static std::mutex lock;
    return lock;
}

struct FourierTransform::Plan {
    fftw_plan plan = nullptr;
    fftw_complex *buffer = nullptr; ///< the OwnBuffer transform's values
};

FourierTransform::FourierTransform(int rows, int columns, Exponent exponent, Placement placement)
    : m_plan(std::make_unique<Plan>())
{
    const std::size_t size = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    const int sign = exponent == Exponent::Negative ? FFTW_FORWARD : FFTW_BACKWARD;
    const bool own = placement == Placement::OwnBuffer;
    fftw_complex *planned = fftw_alloc_complex(size);
    const unsigned flags = own ? FFTW_ESTIMATE : FFTW_ESTIMATE | FFTW_UNALIGNED;
    {
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        m_plan->plan = rows == 1 ? fftw_plan_dft_1d(columns, planned, planned, sign, flags)
                                 : fftw_plan_dft_2d(rows, columns, planned, planned, sign, flags);
    }
    if (own)
        m_plan->buffer = planned;
    else
        fftw_free(planned);
}

FourierTransform::~FourierTransform()
{
    {
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        fftw_destroy_plan(m_plan->plan);
    }
    fftw_free(m_plan->buffer);
}

std::complex<double> *FourierTransform::buffer() const
{
    return reinterpret_cast<std::complex<double> *>(m_plan->buffer);
}

void FourierTransform::run(std::complex<double> *values) const
{
    auto *data = reinterpret_cast<fftw_complex *>(values);
    fftw_execute_dft(m_plan->plan, data, data);
}

struct HalfComplexToReal::Plan {
    fftw_plan plan = nullptr;
};

HalfComplexToReal::HalfComplexToReal(int rows, int columns)
    : m_plan(std::make_unique<Plan>())
    , m_rows(rows)
    , m_columns(columns)
{
    const std::size_t size = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    fftw_complex *half = fftw_alloc_complex(static_cast<std::size_t>(rows) * static_cast<std::size_t>(halfColumns()));
    double *real = fftw_alloc_real(size);
    // Planned by measuring, once for each size (FFTW keeps what it learnt for the next plan of that size): this
    // transform is run again at every change of an image's filter.
    const unsigned flags = FFTW_MEASURE | FFTW_UNALIGNED;
    {
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        m_plan->plan = rows == 1 ? fftw_plan_dft_c2r_1d(columns, half, real, flags)
                                 : fftw_plan_dft_c2r_2d(rows, columns, half, real, flags);
    }
    fftw_free(half);
    fftw_free(real);
}

HalfComplexToReal::~HalfComplexToReal()
{
    const std::lock_guard<std::mutex> lock(FftwPlannerLock());
    fftw_destroy_plan(m_plan->plan);
}

void HalfComplexToReal::run(std::complex<double> *half, double *real) const
{
    fftw_execute_dft_c2r(m_plan->plan, reinterpret_cast<fftw_complex *>(half), real);
}

} // namespace ondix
