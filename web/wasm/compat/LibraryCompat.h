// Debian's Emscripten ships a C++ library (libc++ 13) that predates functions the core uses: std::bit_cast,
// which takes a double apart, and std::from_chars and std::to_chars for floating-point numbers, which read
// and write decimals whatever the locale. The web build includes this header before every file and supplies
// them; a newer library brings its own and this header then adds nothing. (The page itself only reads its
// gamma with from_chars; the writers serve the core's CSV and caption texts, which the page does not make.)
// No libc++ has the Bessel functions of the special mathematical functions; the C library's jn stands in
// for std::cyl_bessel_j of whole orders, the only ones the core asks for.
#pragma once

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}
#endif

// The decimal reader's rules: no leading blank or plus sign, no hexadecimal, no exponent in the fixed format;
// the number ends where those would begin. The module runs in the "C" locale, so strtod reads a point.
inline from_chars_result from_chars(
    const char *first, const char *last, double &value, chars_format format = chars_format::general)
{
    string text(first, last);
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n')
        return { first, errc::invalid_argument };
    const auto cut = text.find_first_of(format == chars_format::fixed ? "xXeE" : "xX");
    if (cut != string::npos)
        text.resize(cut);
    errno = 0;
    char *end = nullptr;
    const double read = strtod(text.c_str(), &end);
    if (end == text.c_str())
        return { first, errc::invalid_argument };
    const char *stop = first + (end - text.c_str());
    if (errno == ERANGE)
        return { stop, errc::result_out_of_range };
    value = read;
    return { stop, errc() };
}

// The text printf gives for the format and precision, when it fits.
inline to_chars_result to_chars(char *first, char *last, double value, chars_format format, int precision)
{
    const char *pattern = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    char text[400];
    const int length = snprintf(text, sizeof text, pattern, precision, value);
    if (length < 0 || length >= static_cast<int>(sizeof text) || length > last - first)
        return { last, errc::value_too_large };
    return { copy(text, text + length, first), errc() };
}

// The shortest text that reads back as the same number.
inline to_chars_result to_chars(char *first, char *last, double value)
{
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, value);
        if (strtod(text, nullptr) == value || value != value)
            break;
    }
    const auto length = static_cast<long>(char_traits<char>::length(text));
    if (length > last - first)
        return { last, errc::value_too_large };
    return { copy(text, text + length, first), errc() };
}

} // namespace std
#endif

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_math_special_functions)
namespace std {

// J_nu(x) for a whole order nu ≥ 0; other orders are outside what the core computes and give NaN.
inline double cyl_bessel_j(double nu, double x)
{
    if (nu < 0 || nu != floor(nu) || nu > 1000)
        return numeric_limits<double>::quiet_NaN();
    return ::jn(static_cast<int>(nu), x);
}

} // namespace std
#endif
