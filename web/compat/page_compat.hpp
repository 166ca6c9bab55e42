// What the desktop's libstdc++ and glibc give that emscripten 3.1.6's libc++ and musl lack,
// for the browser build only (forced into every unit by cmake/web.cmake): the few range
// algorithms the game calls, floating-point from_chars and to_chars, and renameat2.
#pragma once

#if defined(__cplusplus) && defined(__EMSCRIPTEN__)

#include <sys/stat.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <stdio.h>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    // The builtin also works in constant expressions, where copying with memcpy would not. Both
    // types must be trivially copyable and of equal size.
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_jthread)
// A thread joined when it is destroyed (the game never asks it to stop through a token).
class jthread {
  public:
    jthread() noexcept = default;
    template <class Function, class... Arguments>
    explicit jthread(Function&& function, Arguments&&... arguments)
        : thread_(std::forward<Function>(function), std::forward<Arguments>(arguments)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        // Assigning over a std::thread that is still joinable ends the program, so the old thread
        // is waited for first. This can block until its function returns.
        if (thread_.joinable()) {
            thread_.join();
        }
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~jthread() {
        // Destroying a joinable std::thread would end the program too. After a detach, a join or a
        // move away there is nothing left to wait for.
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }
    void detach() { thread_.detach(); }

  private:
    std::thread thread_;
};
#endif

}  // namespace std

namespace std::ranges {

#if !defined(__cpp_lib_ranges)
// Each with the projection where the game passes one.
template <class Range, class Value, class Projection = std::identity>
constexpr auto find(Range&& range, const Value& value, Projection projection = {}) {
    // The projection is applied to the element only, not to `value`. Without a match the result is
    // the end iterator; either way it points into the caller's range, which must outlive it.
    auto it = std::begin(range);
    for (; it != std::end(range); ++it) {
        if (std::invoke(projection, *it) == value) {
            break;
        }
    }
    return it;
}

template <class Range, class Predicate>
constexpr auto find_if(Range&& range, Predicate predicate) {
    return std::find_if(std::begin(range), std::end(range), std::move(predicate));
}

// False for an empty range, while none_of and all_of are true for one.
template <class Range, class Predicate>
constexpr bool any_of(Range&& range, Predicate predicate) {
    return std::any_of(std::begin(range), std::end(range), std::move(predicate));
}

template <class Range, class Predicate>
constexpr bool none_of(Range&& range, Predicate predicate) {
    return std::none_of(std::begin(range), std::end(range), std::move(predicate));
}

template <class Range, class Predicate>
constexpr bool all_of(Range&& range, Predicate predicate) {
    return std::all_of(std::begin(range), std::end(range), std::move(predicate));
}

template <class Range, class Predicate>
constexpr auto count_if(Range&& range, Predicate predicate) {
    return std::count_if(std::begin(range), std::end(range), std::move(predicate));
}

template <class Range, class Value>
constexpr auto count(Range&& range, const Value& value) {
    return std::count(std::begin(range), std::end(range), value);
}

// The end iterator for an empty range, so check before dereferencing; among equal largest elements
// the first is returned.
template <class Range, class Compare = std::less<>>
constexpr auto max_element(Range&& range, Compare compare = {}) {
    return std::max_element(std::begin(range), std::end(range), std::move(compare));
}

template <class Range, class Compare = std::less<>>
constexpr auto min_element(Range&& range, Compare compare = {}) {
    return std::min_element(std::begin(range), std::end(range), std::move(compare));
}

// Equal elements may change their order.
template <class Range, class Compare = std::less<>>
constexpr void sort(Range&& range, Compare compare = {}) {
    std::sort(std::begin(range), std::end(range), std::move(compare));
}

template <class RangeA, class RangeB, class Predicate = std::equal_to<>>
constexpr bool equal(RangeA&& a, RangeB&& b, Predicate predicate = {}) {
    // With both ends given, ranges of different length compare unequal instead of one being read
    // past its end.
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), std::move(predicate));
}
#endif

}  // namespace std::ranges

namespace velmora::page {

// The longest prefix of [first, last) that from_chars reads as a number in the general
// format: no leading space or plus, digits with an optional point, an optional exponent;
// or inf, infinity, nan.
inline const char* numberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    // Moves `p` only on a full match, so a failed try leaves the next one at the same place.
    // Setting bit 0x20 turns capital letters into small ones, which is why `text` must be in small
    // letters.
    const auto word = [&](const char* text) {
        const std::size_t n = std::strlen(text);
        if (static_cast<std::size_t>(last - p) < n) {
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if ((p[i] | 0x20) != text[i]) {
                return false;
            }
        }
        p += n;
        return true;
    };
    // The long form is tried first; otherwise "infinity" would end after "inf".
    if (word("infinity") || word("inf") || word("nan")) {
        return p;
    }
    const char* const digitsStart = p;
    while (p != last && *p >= '0' && *p <= '9') {
        ++p;
    }
    std::size_t digits = static_cast<std::size_t>(p - digitsStart);
    // The point counts only with a digit on at least one side: "5." and ".5" are taken whole, "."
    // is not a number.
    if (p != last && *p == '.') {
        const char* q = p + 1;
        while (q != last && *q >= '0' && *q <= '9') {
            ++q;
        }
        digits += static_cast<std::size_t>(q - p - 1);
        if (digits > 0) {
            p = q;
        }
    }
    // Returns the start, not `p`, so that a lone "-" also reads as no number.
    if (digits == 0) {
        return first;
    }
    // The exponent is taken only if it has digits: "2e+" ends after the 2.
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        const char* const exponentStart = q;
        while (q != last && *q >= '0' && *q <= '9') {
            ++q;
        }
        if (q != exponentStart) {
            p = q;
        }
    }
    return p;
}

template <class Real>
std::from_chars_result realFromChars(const char* first, const char* last, Real& value) {
    const char* const end = numberEnd(first, last);
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    // strtof and strtod need a terminated string, which the caller's range need not be. The copy
    // also holds them to the prefix found above: of "0x10" they see just "0", not a hexadecimal
    // number.
    const std::string text(first, end);
    errno = 0;
    const Real read = [&] {
        // A float is parsed as one directly, since going through double could round twice.
        if constexpr (sizeof(Real) == sizeof(float)) {
            return std::strtof(text.c_str(), nullptr);
        } else {
            return std::strtod(text.c_str(), nullptr);
        }
    }();
    // Infinity from text without an "i" means overflow, as with "1e999"; a written "inf" is a
    // proper result.
    const bool infinite = std::isinf(read) && text.find_first_of("iI") == std::string::npos;
    // Zero although a nonzero digit stands before the exponent means underflow. "1e-999" has its 1
    // ahead of the "e" and is out of range; in "0e5" the 5 comes after it, so that is a plain
    // zero. On either error `value` keeps what it held.
    const bool vanished = read == 0 && text.find_first_of("123456789") < text.find_first_of("eE");
    if (infinite || vanished) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc{}};
}

// The shortest digits that read back as `value` (the correctly rounded ones at each
// length), laid out fixed or scientific, whichever is shorter, fixed on a tie.
inline std::to_chars_result shortestToChars(char* first, char* last, double value, bool single) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        // Negative zero is not less than zero, so its sign has to come from signbit.
        text = std::signbit(value) ? "-0" : "0";
    } else {
        char scientific[64];
        // Tries 1 to 17 significant digits; 17 are enough for every finite double to read back
        // exactly.
        for (int precision = 0; precision < 17; ++precision) {
            std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
            // A float is compared as a float: 0.1f widened is about 0.100000001490116, yet "1e-01"
            // already reads back to it, so one digit will do.
            const bool back = single ? std::strtof(scientific, nullptr) == static_cast<float>(value)
                                     : std::strtod(scientific, nullptr) == value;
            if (back) {
                break;
            }
        }
        const std::string s(scientific);
        const std::size_t e = s.find('e');
        const bool negative = s[0] == '-';
        std::string digits;
        for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
            if (s[i] != '.') {
                digits += s[i];
            }
        }
        while (digits.size() > 1 && digits.back() == '0') {
            digits.pop_back();
        }
        // The power of ten of the first digit. For 125 the text is "1.25e+02", giving digits "125"
        // and exponent 2.
        const int exponent = std::atoi(s.c_str() + e + 1);
        const int count = static_cast<int>(digits.size());
        std::string fixed;
        // Digits "125" show the three layouts: exponent 2 gives 125, exponent 0 gives 1.25, and
        // exponent -3 gives 0.00125.
        if (exponent >= count - 1) {
            // A whole number: its exact digits, as long as the shortest ones padded with
            // zeros and nearer to the value (to_chars' tie rule).
            char whole[64];
            // snprintf cuts very large values to 63 characters. Such a text is not used: the
            // scientific form has at most 23, so it wins the comparison below.
            std::snprintf(whole, sizeof whole, "%.0f", negative ? -value : value);
            fixed = whole;
        } else if (exponent >= 0) {
            fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                    digits.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        std::string sci = digits.substr(0, 1);
        if (count > 1) {
            sci += "." + digits.substr(1);
        }
        char exponentText[8];
        // At least two exponent digits, as to_chars writes them: "e+05".
        std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        sci += exponentText;
        // The sign would lengthen both forms equally, so it is left out of the comparison. 10000
        // ties with 1e+04 and stays fixed; 100000 is longer than 1e+05 and turns scientific.
        text = (negative ? "-" : "") + (fixed.size() <= sci.size() ? fixed : sci);
    }
    // Nothing is written when the text does not fit. No terminator is added on success, so the
    // caller must use the returned end.
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

inline std::to_chars_result fixedToChars(char* first, char* last, double value, int precision) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    if (n < 0 || n > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, buffer, static_cast<std::size_t>(n));
    return {first + n, std::errc{}};
}

}  // namespace velmora::page

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return velmora::page::realFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return velmora::page::realFromChars(first, last, value);
}
// Widening to double loses nothing; the flag makes the digits only as many as a float needs.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return velmora::page::shortestToChars(first, last, value, true);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return velmora::page::shortestToChars(first, last, value, false);
}
// The format argument is not looked at: the output is fixed notation, so 2.5 at precision 2 gives
// "2.50".
inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
    return velmora::page::fixedToChars(first, last, value, precision);
}

}  // namespace std

// Without a flag that refuses to replace: checked first (the page runs on one thread).
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
inline int renameat2(int, const char* from, int, const char* to, unsigned int flags) {
    struct stat existing;
    // lstat does not follow a symbolic link, so even a link to nothing counts as an existing
    // target. Without the flag the check is skipped and rename replaces a file already there.
    if ((flags & RENAME_NOREPLACE) != 0 && ::lstat(to, &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}
#endif

#endif
