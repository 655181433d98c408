#include "core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/Errors.h"

namespace vx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^22, every one exact as a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

namespace {

// Eight digits at p as their number, or -1 when the eight characters are not all digits: one load and
// a few multiplications in place of eight steps (little-endian order of the bytes in the word).
inline int64_t eightDigits(const char* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const uint64_t digits = word - 0x3030303030303030ULL;
    // A byte below '0' borrows into its top bit; one above '9' carries into it with 0x46 added.
    if (((word + 0x4646464646464646ULL) | digits) & 0x8080808080808080ULL) return -1;
    uint64_t v = digits * 10 + (digits >> 8);  // pairs of digits in every other byte
    v = (((v & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
         (((v >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
        32;
    return static_cast<int64_t>(v);
#else
    int64_t v = 0;
    for (int k = 0; k < 8; ++k) {
        if (!isDigit(p[k])) return -1;
        v = v * 10 + (p[k] - '0');
    }
    return v;
#endif
}

// The digits from p on, added to `whole`; returns the position after the last digit.
inline const char* addDigits(const char* p, const char* last, uint64_t& whole) {
    for (int64_t eight; last - p >= 8 && (eight = eightDigits(p)) >= 0; p += 8)
        whole = whole * 100000000ULL + static_cast<uint64_t>(eight);
    while (p < last && isDigit(*p)) whole = whole * 10 + static_cast<uint64_t>(*p++ - '0');
    return p;
}

}  // namespace

const char* DecimalPrefix(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    uint64_t whole = 0;  // every digit, the point aside (it wraps only beyond 19 digits, refused below)
    const char* const wholeStart = p;
    p = addDigits(p, last, whole);
    const char* const wholeEnd = p;
    int decimals = 0;
    if (p < last && *p == '.') {
        const char* const decimalStart = ++p;
        p = addDigits(p, last, whole);
        decimals = static_cast<int>(std::min<long>(p - decimalStart, 20));
    }
    const long digits = static_cast<long>(wholeEnd - wholeStart) + decimals;
    // No digit, more than 19, or an exponent: left to the full reading.
    if (digits == 0 || digits > 19 || (p < last && (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D')))
        return first;
    // Up to 2^53 the digits are an exact double, and so is the power of ten (at most 10^19): the one
    // division rounds as reading the text does.
    if (whole > (uint64_t(1) << 53)) return first;
    const double v = static_cast<double>(whole) / kPowersOfTen[decimals];
    value = negative && whole != 0 ? -v : v;  // "-0" gives 0: no negative zero
    return p;
}

namespace {

// Characters the lenient reading skips wherever they stand.
bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The result of scanning a number at the start of a text.
struct Scan {
    bool found = false;     // at least one digit was read
    bool overflow = false;  // the number is beyond the range of a double (or of 32 bits for & forms)
    double value = 0.0;
    size_t end = 0;  // the position after the last character that belongs to the number
};

// "&H..." / "&O..." / "&..." whole numbers; pos stands after the '&'.
Scan scanRadix(std::string_view t, size_t pos, bool lenient) {
    Scan s;
    const size_t n = t.size();
    auto skip = [&](size_t& i) {
        if (lenient)
            while (i < n && isIgnored(t[i])) ++i;
    };
    skip(pos);
    int base = 8;
    if (pos < n && (t[pos] == 'H' || t[pos] == 'h')) {
        base = 16;
        ++pos;
    } else if (pos < n && (t[pos] == 'O' || t[pos] == 'o')) {
        ++pos;
    }
    uint64_t v = 0;
    size_t i = pos;
    for (;;) {
        skip(i);
        if (i >= n) break;
        const int d = hexDigit(t[i]);
        if (d < 0 || d >= base) break;
        s.found = true;
        if (v > 0xFFFFFFFFull) {
            s.overflow = true;
        } else {
            v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        }
        ++i;
        s.end = i;
    }
    if (!s.found) return s;
    if (v > 0xFFFFFFFFull) s.overflow = true;
    if (s.overflow) return s;
    if (v <= 0xFFFF) {
        s.value = static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    } else {
        s.value = static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    }
    return s;
}

// The largest double as the number texts write it: 15 significant digits, rounded up.
constexpr std::string_view kLargestDigits = "179769313486232";
constexpr int kLargestExponent = 308;

// The significant digits of a number text (an optional '-', digits with an optional '.', an optional
// exponent "e[+-]d..."), leading and trailing zeros dropped, and the power of ten its first
// significant digit stands for. The exponent is held within +-10^15, far beyond any double.
struct DecimalForm {
    std::string digits;
    long long firstExponent = 0;
};

DecimalForm decimalForm(std::string_view num) {
    DecimalForm f;
    size_t i = num.empty() || num[0] != '-' ? 0 : 1;
    long long pointShift = 0;  // digits in front of the point, counted from the first significant one
    bool point = false;
    for (; i < num.size() && num[i] != 'e'; ++i) {
        if (num[i] == '.') {
            point = true;
        } else if (!f.digits.empty() || num[i] != '0') {
            f.digits += num[i];
            if (!point) ++pointShift;
        } else if (point) {
            --pointShift;
        }
    }
    long long exponent = 0;
    if (i < num.size()) {
        bool negative = false;
        ++i;
        if (i < num.size() && (num[i] == '+' || num[i] == '-')) negative = num[i++] == '-';
        constexpr long long Bound = 1000000000000000LL;
        for (; i < num.size(); ++i) exponent = std::min(exponent * 10 + (num[i] - '0'), Bound);
        if (negative) exponent = -exponent;
    }
    const size_t last = f.digits.find_last_not_of('0');
    f.digits.erase(last == std::string::npos ? 0 : last + 1);
    f.firstExponent = pointShift - 1 + exponent;
    return f;
}

// True when the number, whose magnitude lies beyond the largest double, is at most
// 1.79769313486232E+308: a text that the rounding of the largest double to 15 digits made.
bool withinRoundedLargest(const DecimalForm& f) {
    if (f.digits.empty() || f.firstExponent != kLargestExponent) return false;
    std::string digits = f.digits;
    std::string largest(kLargestDigits);
    if (digits.size() < largest.size()) digits.append(largest.size() - digits.size(), '0');
    if (largest.size() < digits.size()) largest.append(digits.size() - largest.size(), '0');
    return digits <= largest;
}

// Scans the number at the start of t. lenient: blanks, tabs and line feeds anywhere are skipped (the
// leading-number reading); otherwise the number must start at once and hold no blank.
Scan scanNumber(std::string_view t, bool lenient) {
    Scan s;
    const size_t n = t.size();
    size_t i = 0;
    auto skip = [&](size_t& k) {
        if (lenient)
            while (k < n && isIgnored(t[k])) ++k;
    };
    skip(i);
    if (i < n && t[i] == '&') return scanRadix(t, i + 1, lenient);

    std::string num;
    if (i < n && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-') num += '-';
        ++i;
    }
    bool dot = false;
    for (;;) {
        skip(i);
        if (i >= n) break;
        const char c = t[i];
        if (isDigit(c)) {
            num += c;
            s.found = true;
            ++i;
            s.end = i;
        } else if (c == '.' && !dot) {
            dot = true;
            num += '.';
            ++i;
            if (s.found) s.end = i;
        } else {
            break;
        }
    }
    if (!s.found) return Scan{};

    // Exponent: a letter, an optional sign and at least one digit; otherwise it is not part of it.
    size_t j = i;
    if (j < n && (t[j] == 'E' || t[j] == 'e' || t[j] == 'D' || t[j] == 'd')) {
        ++j;
        std::string ex = "e";
        skip(j);
        if (j < n && (t[j] == '-' || t[j] == '+')) {
            ex += t[j];
            ++j;
        }
        bool expDigits = false;
        size_t expEnd = 0;
        for (;;) {
            skip(j);
            if (j >= n || !isDigit(t[j])) break;
            expDigits = true;
            ex += t[j];
            ++j;
            expEnd = j;
        }
        if (expDigits) {
            num += ex;
            s.end = expEnd;
        }
    }

    double v = 0.0;
    const char* first = num.data();
    const char* last = num.data() + num.size();
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large is an overflow, unless only the rounding to 15 digits took
        // the largest double past the end of the range. Which of the two the text is, its first
        // significant digit's place tells, wherever the point and the exponent put it.
        const DecimalForm form = decimalForm(num);
        if (form.firstExponent < kLargestExponent) {
            s.value = 0.0;
        } else if (withinRoundedLargest(form)) {
            s.value =
                num[0] == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
        } else {
            s.overflow = true;
        }
        return s;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) {
        s.overflow = r.ec == std::errc() && !std::isfinite(v);
        if (!s.overflow) s.found = false;
        return s;
    }
    s.value = v == 0.0 ? 0.0 : v;  // no negative zero
    return s;
}

std::string_view trimBlanks(std::string_view t) {
    size_t a = 0, b = t.size();
    while (a < b && isBlank(t[a])) ++a;
    while (b > a && isBlank(t[b - 1])) --b;
    return t.substr(a, b - a);
}

// The digits and the decimal exponent of a scientific text of to_chars ("d.ddde-xx"); the result is
// the digits' count.
int scientificDigits(const char* text, const char* end, char* digits, int& exp) {
    int n = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (isDigit(*p)) digits[n++] = *p;
    int e = 0;
    bool negative = false;
    if (p < end) {
        ++p;  // 'e'
        if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
        for (; p < end; ++p) e = e * 10 + (*p - '0');
    }
    exp = negative ? -e : e;
    return n;
}

// The digits of the shortest text that reads back as the magnitude, and its decimal exponent
// (value = d.ddd x 10^exp); the result is their count (1 to 17).
int shortestDigitsTo(double magnitude, char* digits, int& exp) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return scientificDigits(buf, r.ptr, digits, exp);
}

// The 15 significant digits of a normal magnitude, rounded to nearest, taken from its shortest text;
// false when that text cannot tell them (a 16-digit text ending in 5 may be an exact half).
// - Up to 15 shortest digits: any text of at most 15 digits reads back as one double only, and the
//   nearest 15-digit text of a normal double is the one that reads back as it, so these are its digits.
// - 16 or 17: the shortest text is the nearest of its length within the double's reading interval, so
//   no half-way point of the 15-digit texts (a 16-digit text) lies between it and the value, and both
//   round to the same 15 digits, unless the text is that half-way point itself.
bool fifteenDigitsFromShortest(double magnitude, char* digits, int& exp) {
    if (!(magnitude >= std::numeric_limits<double>::min())) return false;
    char s[24];
    const int n = shortestDigitsTo(magnitude, s, exp);
    std::memcpy(digits, s, static_cast<size_t>(std::min(n, 15)));
    for (int i = n; i < 15; ++i) digits[i] = '0';
    if (n <= 15) return true;
    if (n == 16 && s[15] == '5') return false;
    if (s[15] >= '5') {  // above the half-way point
        int k = 14;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1';  // 999..9 carried into a new digit
            ++exp;
        }
    }
    return true;
}

// The significant decimal digits (15 unless asked otherwise) of a finite non-zero magnitude and its
// decimal exponent: value = d.dddddddddddddd x 10^exp. The digits go to `digits` (room for 17); the
// result is their count.
int decimalDigitsTo(double magnitude, char* digits, int& exp, int significant = 15) {
    if (significant == 15 && fifteenDigitsFromShortest(magnitude, digits, exp)) return 15;
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    return scientificDigits(buf, r.ptr, digits, exp);
}

double roundToWhole(double v) {
    const double r = std::floor(v);
    const double d = v - r;
    if (d > 0.5) return r + 1.0;
    if (d < 0.5) return r;
    return std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
}

// The common case at once: a text that is nothing but a plain decimal number ("-12.5", "3e-4",
// ".5"), read straight from the text as the full scan would read it.
bool plainNumber(std::string_view t, double& value) {
    if (t.empty()) return false;
    if (DecimalPrefix(t.data(), t.data() + t.size(), value) == t.data() + t.size()) return true;
    const char c = t[0];
    if (!(isDigit(c) || c == '-' || c == '.')) return false;
    // A whole number of up to 15 digits (counts, corner numbers) is exact as an integer.
    if (t.size() <= 16) {
        long long whole = 0;
        const auto w = std::from_chars(t.data(), t.data() + t.size(), whole);
        if (w.ec == std::errc() && w.ptr == t.data() + t.size() && whole > -1000000000000000LL &&
            whole < 1000000000000000LL) {
            value = static_cast<double>(whole);  // "-0" gives 0: no negative zero
            return true;
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    value = v == 0.0 ? 0.0 : v;  // no negative zero
    return true;
}

}  // namespace

double Val(std::string_view text) {
    double plain = 0.0;
    if (plainNumber(text, plain)) return plain;
    const Scan s = scanNumber(text, true);
    if (!s.found || s.overflow) return 0.0;
    return s.value;
}

bool IsNumeric(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    double plain = 0.0;
    if (plainNumber(t, plain)) return true;
    const Scan s = scanNumber(t, false);
    return s.found && !s.overflow && s.end == t.size();
}

bool ReadNumber(std::string_view text, double& value) {
    const std::string_view t = trimBlanks(text);
    if (plainNumber(t, value)) return true;
    const Scan s = scanNumber(t, false);
    if (!s.found || s.overflow || s.end != t.size()) return false;
    value = s.value;
    return true;
}

double ParseNumberStrict(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    double plain = 0.0;
    if (plainNumber(t, plain)) return plain;
    const Scan s = scanNumber(t, false);
    if (!s.found || s.end != t.size()) failTypeMismatch();
    if (s.overflow) failOverflow();
    return s.value;
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || value == 0.0) return value == 0.0 ? 0.0 : value;
    if (decimals > 400) return value;
    if (decimals < -400) return 0.0;
    // The common case at once: a few decimals of a moderate value. Below 10^9 units of the last
    // decimal, the product with the power of ten is off the value by less than 10^-7 units and the
    // 15-digit text is off by less than 10^-6; unless it lies that close to a half, the nearest whole
    // count of units is the one the text rounds to.
    if (decimals >= 0 && decimals <= 8) {
        const double scaled = value * kPowersOfTen[decimals];
        if (std::fabs(scaled) < 1e9) {
            const double units = std::round(scaled);
            if (std::fabs(std::fabs(scaled - units) - 0.5) > 1e-5) {
                if (units == 0) return 0.0;  // no negative zero
                return units / kPowersOfTen[decimals];
            }
        }
    }
    char digits[20];
    int exp = 0;
    const int count = decimalDigitsTo(std::fabs(value), digits, exp);
    const int keep = exp + decimals + 1;  // digits in front of the rounding position
    if (keep >= count) return value;
    if (keep < 0) return 0.0;

    // kept[1..keep] are the digits kept; kept[0] takes a carry out of the first.
    char kept[24];
    std::memcpy(kept + 1, digits, static_cast<size_t>(keep));
    int first = 1;
    const char* rest = digits + keep;
    const int restCount = count - keep;
    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        bool exactHalf = true;
        for (int i = 1; i < restCount; ++i) exactHalf = exactHalf && rest[i] == '0';
        const int lastKept = keep == 0 ? 0 : kept[keep] - '0';
        up = !exactHalf || (lastKept % 2 == 1);
    }
    if (up) {
        int k = keep;
        while (k >= 1 && kept[k] == '9') kept[k--] = '0';
        if (k >= 1) {
            ++kept[k];
        } else {
            kept[0] = '1';
            first = 0;
        }
    }
    const int length = keep + 1 - first;
    bool zero = true;
    for (int i = first; i < first + length; ++i) zero = zero && kept[i] == '0';
    if (zero) return 0.0;
    // kept is a whole number of units of 10^(exp - keep + 1). Up to 15 digits are exact as a double,
    // and so is a power of ten up to 10^22: one division or product of the two is rounded once.
    const int unitExponent = exp - keep + 1;
    if (unitExponent >= -22 && unitExponent <= 22) {
        double whole = 0;
        for (int i = first; i < first + length; ++i) whole = whole * 10 + (kept[i] - '0');
        const double r = unitExponent < 0 ? whole / kPowersOfTen[-unitExponent] : whole * kPowersOfTen[unitExponent];
        if (std::isfinite(r)) return value < 0 ? -r : r;
    }
    char text[48];
    std::memcpy(text, kept + first, static_cast<size_t>(length));
    text[length] = 'e';
    const auto end = std::to_chars(text + length + 1, text + sizeof text, unitExponent).ptr;
    double r = 0.0;
    const auto read = std::from_chars(text, end, r, std::chars_format::general);
    // Rounded past the largest double (1.8E+308 to hundreds gives 2E+308): the value stays what it is.
    if (read.ec != std::errc() || !std::isfinite(r)) return value;
    return value < 0 ? -r : r;
}

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

double Checked(double value) {
    if (!std::isfinite(value)) failOverflow();
    return value;
}

double Power(double base, double exponent) {
    if (base < 0 && exponent != std::trunc(exponent)) fail(ErrInvalidCall, "Invalid procedure call");
    if (base == 0 && exponent < 0) fail(ErrDivisionByZero, "Division by zero");
    return Checked(std::pow(base, exponent));
}

int16_t CInt(double value) {
    if (!std::isfinite(value)) failOverflow();
    const double r = roundToWhole(value);
    if (r < -32768.0 || r > 32767.0) failOverflow();
    return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
    if (!std::isfinite(value)) failOverflow();
    const double r = roundToWhole(value);
    if (r < -2147483648.0 || r > 2147483647.0) failOverflow();
    return static_cast<int32_t>(r);
}

int32_t CLngHeld(double value) {
    if (std::isnan(value)) return 0;
    const double r = roundToWhole(value);
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int16_t ToInt16(long long value) {
    if (value < -32768 || value > 32767) failOverflow();
    return static_cast<int16_t>(value);
}

namespace {

// The number text of a non-zero value that is the nearest double to a whole number of units of
// 10^-d, d from 0 to 4, below 10^15 units (whole numbers, and values rounded to a few decimals, as
// most of the program's numbers are): those units are its 15-digit text, written at once. 0 for any
// other value.
size_t shortDecimalTextTo(char* out, double value) {
    const double magnitude = std::fabs(value);
    for (int d = 0; d <= 4; ++d) {
        const double scaled = magnitude * kPowersOfTen[d];
        if (!(scaled < 1e15)) return 0;
        const double units = std::round(scaled);
        if (units / kPowersOfTen[d] != magnitude) continue;
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(units)).ptr;
        int count = static_cast<int>(end - digits);
        int decimals = d;
        while (decimals > 0 && digits[count - 1] == '0') {  // no trailing zeros
            --count;
            --decimals;
        }
        char* o = out;
        if (value < 0) *o++ = '-';
        const int whole = count - decimals;
        if (whole > 0) {
            std::memcpy(o, digits, static_cast<size_t>(whole));
            o += whole;
        } else {
            *o++ = '0';
        }
        if (decimals > 0) {
            *o++ = '.';
            for (int i = whole; i < 0; ++i) *o++ = '0';
            const int shown = whole > 0 ? whole : 0;
            std::memcpy(o, digits + shown, static_cast<size_t>(count - shown));
            o += count - shown;
        }
        return static_cast<size_t>(o - out);
    }
    return 0;
}

// The number text of NumberText with `significant` digits in place of 15 and the exponent form from
// 10^exponentFrom up, written to `out` (room for NumberTextMaxLength); the result is its length.
size_t numberTextTo(char* out, double value, int significant, int exponentFrom = 15) {
    const auto put = [out](const char* text) {
        const size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        return n;
    };
    if (std::isnan(value)) return put("NaN");
    if (std::isinf(value)) return put(value < 0 ? "-Inf" : "Inf");
    if (value == 0.0) return put("0");
    if (significant == 15 && exponentFrom == 15) {
        const size_t n = shortDecimalTextTo(out, value);
        if (n) return n;
    }
    char digits[20];
    int exp = 0;
    int count = decimalDigitsTo(std::fabs(value), digits, exp, significant);
    while (count > 1 && digits[count - 1] == '0') --count;

    char* o = out;
    if (value < 0) *o++ = '-';
    if (exp >= exponentFrom || exp < -4) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            std::memcpy(o, digits + 1, static_cast<size_t>(count - 1));
            o += count - 1;
        }
        *o++ = 'E';
        *o++ = exp < 0 ? '-' : '+';
        const int a = exp < 0 ? -exp : exp;
        if (a < 10) *o++ = '0';
        o = std::to_chars(o, o + 8, a).ptr;
    } else if (exp >= 0) {
        const int whole = exp + 1;
        if (count <= whole) {
            std::memcpy(o, digits, static_cast<size_t>(count));
            o += count;
            for (int i = count; i < whole; ++i) *o++ = '0';
        } else {
            std::memcpy(o, digits, static_cast<size_t>(whole));
            o += whole;
            *o++ = '.';
            std::memcpy(o, digits + whole, static_cast<size_t>(count - whole));
            o += count - whole;
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exp - 1; ++i) *o++ = '0';
        std::memcpy(o, digits, static_cast<size_t>(count));
        o += count;
    }
    return static_cast<size_t>(o - out);
}

std::string numberTextWith(double value, int significant, int exponentFrom = 15) {
    char buf[NumberTextMaxLength];
    return std::string(buf, numberTextTo(buf, value, significant, exponentFrom));
}

}  // namespace

std::string NumberText(double value) { return numberTextWith(value, 15); }

std::string SingleText(float value) { return numberTextWith(static_cast<double>(value), 7, 7); }

size_t NumberTextTo(char* out, double value) { return numberTextTo(out, value, 15); }

std::string ExactNumberText(double value) {
    // 17 significant digits give back every double; fewer do for most.
    for (int significant = 15; significant < 17; ++significant) {
        std::string text = numberTextWith(value, significant);
        const Scan s = scanNumber(text, false);
        if (s.found && !s.overflow && s.end == text.size() && s.value == value) return text;
    }
    return numberTextWith(value, 17);
}

std::string PrintItem(double value) {
    if (value < 0) return NumberText(value) + " ";
    return " " + NumberText(value) + " ";
}

std::string ExactPrintItem(double value) {
    if (value < 0) return ExactNumberText(value) + " ";
    return " " + ExactNumberText(value) + " ";
}

std::string JoinedLine(const std::vector<double>& values) {
    std::string out;
    for (size_t k = 0; k < values.size(); ++k) {
        if (k) out += ' ';
        out += NumberText(values[k]);
    }
    return out;
}

std::string JoinedLine(std::initializer_list<double> values) {
    return JoinedLine(std::vector<double>(values));
}

std::string IntText(long long value) { return std::to_string(value); }

void ZonedLine::add(const std::string& item) {
    if (items_ == 0) {
        line_ = item;
        lastStart_ = 0;
    } else {
        const size_t zone = ZoneWidth;
        const size_t len = line_.size();
        size_t start = (len + zone - 1) / zone * zone;
        if (start <= lastStart_) start = lastStart_ + zone;
        line_.append(start - len, ' ');
        line_ += item;
        lastStart_ = start;
    }
    ++items_;
}

void ZonedLine::addNumber(double value) { add(PrintItem(value)); }

std::string ZonedNumbers(const std::vector<double>& values) {
    ZonedLine z;
    for (double v : values) z.addNumber(v);
    return z.str();
}

std::string ZonedNumbers(std::initializer_list<double> values) {
    return ZonedNumbers(std::vector<double>(values));
}

}  // namespace vx
