/*
 * Checks whether the light options still have their designed values and turns the chosen
 * wavelengths into the simulation's wavenumbers; IsDesigned also needs PaintsAsDesigned.
 */
#include "frame/LightOptions.h"

#include <numbers>

namespace ondix {

bool LightOptions::PaintsAsDesigned() const
{
    return !trueColour && !whiteLight && !physicalBrightness && !fullRange && !autoExposure && exposureStops == 0.0;
}

bool LightOptions::IsDesigned() const
{
    return wavelengthNm == kDesignedWavelengthsNm && PaintsAsDesigned();
}

bool IsExposureStopsInRange(double stops)
{
    return stops >= LightOptions::kFewestStops && stops <= LightOptions::kMostStops;
}

bool IsWavelengthInRange(int nanometres)
{
    return nanometres >= LightOptions::kShortestWavelengthNm && nanometres <= LightOptions::kLongestWavelengthNm;
}

double WavenumberOfWavelength(int nanometres)
{
    // k = 2π / λ with λ turned from nanometres into metres: 500 nm gives about 1.257e7 radians per
    // metre.
    return 2.0 * std::numbers::pi / (nanometres * 1.0e-9);
}

void ApplyWavelengths(SimulationState &state, const LightOptions &options)
{
    // The three wavelengths are taken in the order red, green, blue.
    state.WavenumberRed = WavenumberOfWavelength(options.wavelengthNm[0]);
    state.WavenumberGreen = WavenumberOfWavelength(options.wavelengthNm[1]);
    state.WavenumberBlue = WavenumberOfWavelength(options.wavelengthNm[2]);
}

} // namespace ondix
