#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace ondix {

/// J1 above x = 7, at steps of 0.1 (entries for n = 70 .. 163, x = n / 10), with the slope per unit of x
/// on each interval (n = 70 .. 162). Built once at start-up through the scratch file "J1".
struct J1Tables {
    static constexpr int kFirst = 70;
    static constexpr int kLast = 163;
    std::array<double, kLast - kFirst + 1> value {}; ///< value[n − kFirst] = J1(n / 10), as Real6
    std::array<double, kLast - kFirst> slope {}; ///< slope[n − kFirst] = 10 × (J1(n+1) − J1(n)), as Real6

    double valueAt(int n) const { return value[static_cast<std::size_t>(n - kFirst)]; }
    double slopeAt(int n) const { return slope[static_cast<std::size_t>(n - kFirst)]; }
};

/// The J1 tables formed through the scratch file, or why the file could not be written or read back.
struct J1TablesResult {
    J1Tables tables;
    std::filesystem::path file; ///< the scratch file
    std::string error; ///< empty when the tables were formed; otherwise why not ("cannot be created: …")
    bool ok() const { return error.empty(); }
};

/// J1(x) by its power series Σ (−1)^k (x/2)^(2k+1) / (k! (k+1)!), cut after fourteen terms; accurate to
/// better than 1e-7 for 0 < x ≤ 7. The argument, the even powers and the result are held as Real6.
double J1Series(double x);

/// The 564 characters of the scratch file: the 94 table values from x = 7.0 to 16.3, six characters each.
const std::string &J1TableText();

/// Writes the table text to the scratch file (replacing it), reads the 94 values back and forms the
/// slopes; or says why the file could not be written or read.
J1TablesResult BuildJ1Tables(const std::filesystem::path &scratchFile);

/// Reads the 94 values back from the scratch file and forms the slopes. Only a plain file is read, and only
/// its first 564 characters; a file that cannot be read or holds anything but the values gives the reason.
J1TablesResult ReadJ1Tables(const std::filesystem::path &scratchFile);

/// The same tables as BuildJ1Tables gives when its scratch file is written and read back intact, formed
/// without touching the disk (for tools that make one picture and should leave no scratch file behind).
J1Tables J1TablesInMemory();

/// J1(u) as the circle pattern and graphs use it: the series up to 7, linear interpolation in the
/// tables above (callers keep u ≤ 16.1). Arguments beyond the tables use the last interval, so a damaged
/// input never reads outside them.
double J1Value(const J1Tables &tables, double u);

/// The largest argument up to which the pictures use J1Value; beyond it the designed circle patterns stay
/// black.
inline constexpr double kJ1TableLimit = 16.1;

/// J1(u) for any u ≥ 0: J1Value up to kJ1TableLimit, so that the pictures there stay as they are, and
/// Hankel's asymptotic expansion beyond, within 2e-8 of J1 from 16 on.
double J1FullRange(const J1Tables &tables, double u);

} // namespace ondix
