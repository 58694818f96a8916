#pragma once

#include "frame/SimulationState.h"

#include <array>
#include <cstdint>

namespace ondix {

/// How the light is chosen and shown, beyond the three designed lights of 800, 500 and 400 nm painted pure
/// red, green and blue. The defaults are those designed lights; every picture, graph and file is the designed
/// one while IsDesigned() holds.
struct LightOptions {
    static constexpr int kShortestWavelengthNm = 380;
    static constexpr int kLongestWavelengthNm = 800;
    static constexpr std::array<int, 3> kDesignedWavelengthsNm = { 800, 500, 400 };

    /// The wavelengths of the red, green and blue lights, whole nanometres from 380 to 800.
    std::array<int, 3> wavelengthNm = kDesignedWavelengthsNm;
    /// Each light painted in the colour a person sees instead of the pure screen primary.
    bool trueColour = false;
    /// A continuous spectrum of equal power per nanometre over 380–780 nm replaces the three lights.
    bool whiteLight = false;
    /// Intensity of the white light in percent, 0 to 100 (used only while whiteLight is on).
    std::int32_t whiteLightPercent = 100;
    /// Centre intensities grow as (number of apertures × aperture area)² and fall as 1/λ².
    bool physicalBrightness = false;
    /// Circle patterns beyond the J1 argument 16.1, with an accurate J1 there.
    bool fullRange = false;
    /// The picture exposed so that its brightest pixel just reaches full brightness, whatever the light and
    /// the apertures (their centre intensities span more than 10^7, the light and exposure controls 1000).
    bool autoExposure = false;
    /// A further exposure factor 2^stops, on top of the exposure time and of the automatic exposure.
    double exposureStops = 0.0;

    static constexpr double kFewestStops = -30.0;
    static constexpr double kMostStops = 30.0;

    /// Every setting at its designed value (the white-light percentage does not count while it is off).
    bool IsDesigned() const;
    /// Only the wavelengths may differ from the designed ones: the designed engine draws the picture with the
    /// wavelengths the state carries.
    bool PaintsAsDesigned() const;

    friend bool operator==(const LightOptions &, const LightOptions &) = default;
};

/// Whether a number of stops lies in the range the exposure takes, −30 to 30.
bool IsExposureStopsInRange(double stops);

/// Whether a wavelength lies in the range the lights can take, 380 to 800 nm.
bool IsWavelengthInRange(int nanometres);

/// 2π / λ per metre for a wavelength in whole nanometres, computed as start-up computes the designed ones, so
/// that 800, 500 and 400 give the designed wavenumbers bit for bit.
double WavenumberOfWavelength(int nanometres);

/// Stores the chosen wavelengths into the state's wavenumbers, from which the engine, the section curves and
/// the theory marks take them.
void ApplyWavelengths(SimulationState &state, const LightOptions &options);

} // namespace ondix
