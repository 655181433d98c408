#pragma once
// The number rules of the whole program, in one place: the angle factors, the lenient and strict
// text-to-number conversions, rounding with halves to even, the 16- and 32-bit conversions that fail
// on overflow, and the number texts and line forms the writers use.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Degrees become radians by this factor (deliberately not the full value of pi/180).
constexpr double DegToRad = 0.01745329;
// Radians become degrees by 180 / 3.141.
constexpr double RadToDeg = 180.0 / 3.141;

// The leading number of a text, 0 when there is none. Blanks, tabs and line feeds anywhere in the
// text are ignored ("1 2" gives 12); an optional sign, digits with one optional '.', and an optional
// exponent (E, e, D or d, an optional sign and digits) follow. "&H" and "&O" (or a bare "&") start a
// hexadecimal or octal whole number, taken as a 16-bit value when it fits 4 hex digits and as a
// 32-bit value otherwise ("&HFFFF" is -1). A number beyond the range of a double counts as 0, except
// one that only the rounding to 15 digits took past the largest double (up to 1.79769313486232E+308,
// as NumberText writes the largest double): it reads as the largest double of its sign. Never throws.
double Val(std::string_view text);

// The quick reading of the plain decimals every writer of the program writes: an optional '-', digits
// with one optional '.', at most 19 digits that make a whole number up to 2^53 (the point left out),
// no exponent. Reads them from `first` as the full reading would and gives the position after them,
// or gives `first`, with `value` untouched, when the text does not start with such a number.
const char* DecimalPrefix(const char* first, const char* last, double& value);

// True when the whole text, blanks and tabs around it aside, is one number (no blanks inside it).
bool IsNumeric(std::string_view text);

// IsNumeric and, when it is, the number's value in `value` (as ParseNumberStrict reads it).
bool ReadNumber(std::string_view text, double& value);

// The whole text must be a number (blanks around it allowed): otherwise a type mismatch fails the
// command; a number beyond the range of a double fails with an overflow, except one that only the
// rounding to 15 digits took past the largest double (read as in Val).
double ParseNumberStrict(std::string_view text);

// Rounds to the given count of decimals, halves to even, judged on the value's decimal text with
// 15 significant digits: 2.675 gives 2.68, 2.665 gives 2.66, 0.125 gives 0.12. NaN and infinities
// come back unchanged; so does a value whose 15 digits hold no more decimals than asked for.
double RoundHalfEven(double value, int decimals);

// The largest whole number not above the value.
double Int(double value);
// The value with its fraction dropped (towards 0).
double Fix(double value);

// Whole-number conversions that round halves to even and fail with an overflow when the result does
// not fit (NaN and infinities included).
int16_t CInt(double value);
int32_t CLng(double value);
int16_t ToInt16(long long value);
// The value rounded half to even and held to the 32-bit range instead of failing (NaN gives 0): for
// amounts typed into boxes that have no overflow of their own.
int32_t CLngHeld(double value);

// The value itself when it is a finite double; a result that overflowed (an infinity) or has no
// value (NaN) fails the running command with an overflow.
double Checked(double value);

// base raised to exponent, as the program's power operator: a negative base with a non-integral
// exponent, and 0 with a negative exponent, have no power and fail the running command; a result
// beyond the doubles fails with an overflow.
double Power(double base, double exponent);

// The number text: at most 15 significant digits, '.' as the decimal point, no trailing zeros, no
// point for whole values, "0." before the point of a value between -1 and 1, no leading blank.
// Magnitudes from 1E+15 up and below 1E-04 take the exponent form ("1.5E+16", "2E-05").
// -0 gives "0"; NaN gives "NaN", the infinities "Inf" and "-Inf".
std::string NumberText(double value);
// NumberText written into `out`, which has room for NumberTextMaxLength characters; the result is
// the text's length.
constexpr size_t NumberTextMaxLength = 32;
size_t NumberTextTo(char* out, double value);

// The number text with as many significant digits as reading it back needs to give the same double:
// 15 where they do (then it equals NumberText), otherwise 16 or 17. NaN and infinities as NumberText.
std::string ExactNumberText(double value);

// The text of a single-precision value: as NumberText, with at most 7 significant digits and the
// exponent form from 1E+07 up ("-17.775" for the single nearest -17.775, "1.5E+07").
std::string SingleText(float value);

// A print item: a blank (or the minus sign of a negative value), the number text, then a blank.
std::string PrintItem(double value);
// The same with ExactNumberText.
std::string ExactPrintItem(double value);

// Values as number texts joined by single blanks, nothing before the first or after the last.
std::string JoinedLine(std::initializer_list<double> values);
std::string JoinedLine(const std::vector<double>& values);

// Whole numbers as plain decimal text without a leading blank ("7700", "-3").
std::string IntText(long long value);

// A line of items in print zones: zones are 14 columns wide and start at columns 1, 15, 29 and so
// on; the first item starts at column 1 and each further item at the first zone start after the
// previous item's end (an item reaching into a zone pushes the next one to the zone after), the gap
// filled with blanks.
class ZonedLine {
public:
    static constexpr int ZoneWidth = 14;

    void add(const std::string& item);
    void addNumber(double value);  // as PrintItem
    const std::string& str() const { return line_; }
    bool empty() const { return items_ == 0; }

private:
    std::string line_;
    size_t lastStart_ = 0;
    int items_ = 0;
};

std::string ZonedNumbers(std::initializer_list<double> values);
std::string ZonedNumbers(const std::vector<double>& values);

}  // namespace vx
