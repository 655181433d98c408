#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

TEST(Numbers, AngleFactorsAreTheProgramsOwn) {
    EXPECT_DOUBLE_EQ(DegToRad, 0.01745329);
    EXPECT_DOUBLE_EQ(RadToDeg, 180.0 / 3.141);
    // Not the exact factors: a full turn is not 2 pi.
    EXPECT_NE(360 * DegToRad, 2 * M_PI);
}

TEST(Numbers, ValTakesTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"  -3.5abc", -3.5},
        {"abc", 0},
        {"1e3x", 1000},
        {".5", 0.5},
        {"", 0},
        {"42", 42},
        {"+7", 7},
        {"-0", 0},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1e+", 1},
        {"2E-2", 0.02},
        {"3d2", 300},
        {"1D+1", 10},
        {"-", 0},
        {".", 0},
        {"--5", 0},
        {"\t 8 apples", 8},
        {"1 2", 12},
        {" 1 6 1 5 x", 1615},
        {"- 4", -4},
        {"1 e 2", 100},
        {"12,5", 12},
        {"&H10", 16},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&17", 15},
        {"&O8", 0},
        {"&H", 0},
        {"&HG", 0},
        {"&H123456789", 0},
        {"1e400", 0},
        {"1e-400", 0},
        {"-1e308", -1e308},
        {"0.1", 0.1},
        {"2.675", 2.675},
        {"1,5", 1},
        {"\n3", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, ValIsNotFooledByTheLocale) {
    // The leading number is read with '.' whatever the user's locale says.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(Val("2.5"), 2.5);
        EXPECT_EQ(NumberText(2.5), "2.5");
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, WholeTextNumbers) {
    struct Case {
        const char* text;
        bool numeric;
    } cases[] = {
        {"3", true},    {" -3.5 ", true}, {"1e3", true},    {"1.5D-2", true}, {"&H1F", true},
        {".5", true},   {"5.", true},     {"+2", true},     {"", false},      {"  ", false},
        {"abc", false}, {"1e", false},    {"1 2", false},   {"3x", false},    {"-", false},
        {".", false},   {"1.2.3", false}, {"1e400", false}, {"&H", false},    {"1,5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';

    EXPECT_EQ(ParseNumberStrict(" -3.5 "), -3.5);
    EXPECT_EQ(ParseNumberStrict("&H1F"), 31);
    EXPECT_EQ(errorNumberOf([] { ParseNumberStrict(""); }), ErrTypeMismatch);
    EXPECT_EQ(errorNumberOf([] { ParseNumberStrict("12abc"); }), ErrTypeMismatch);
    EXPECT_EQ(errorNumberOf([] { ParseNumberStrict("1e999"); }), ErrOverflow);
}

TEST(Numbers, RoundHalfEvenJudgesTheFifteenDigitText) {
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},    {2.665, 2, 2.66},      {0.125, 2, 0.12},      {0.375, 2, 0.38},
        {-2.675, 2, -2.68},  {-2.665, 2, -2.66},    {2.5, 0, 2},           {3.5, 0, 4},
        {-2.5, 0, -2},       {0.5, 0, 0},           {1.5, 0, 2},           {0.0005, 3, 0},
        {0.0015, 3, 0.002},  {0.004, 2, 0},         {0.006, 2, 0.01},      {9.995, 2, 10},
        {99.9951, 2, 100},   {1.23456, 3, 1.235},   {1.2344999, 3, 1.234}, {12345.6785, 3, 12345.678},
        {1 / 3.0, 2, 0.33},  {2.0 / 3.0, 3, 0.667}, {100, 2, 100},         {0, 2, 0},
        {1.005, 2, 1.0},     {1.015, 2, 1.02},      {250, -2, 200},        {350, -2, 400},
        {0.1 + 0.2, 2, 0.3}, {1e-20, 3, 0},         {5e-4, 3, 0},          {0.00051, 3, 0.001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
}

TEST(Numbers, RoundHalfEvenLeavesWhatItCannotRound) {
    EXPECT_EQ(RoundHalfEven(1e300, 2), 1e300);
    EXPECT_EQ(RoundHalfEven(-1.2345678901234567e20, 3), -1.2345678901234567e20);
    EXPECT_EQ(RoundHalfEven(0.1 + 0.2, 20), 0.1 + 0.2);  // 15 digits hold fewer decimals
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity(), 2),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::denorm_min(), 3), 0.0);
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::max(), 2), std::numeric_limits<double>::max());
    // Rounding that would carry past the largest double leaves the value as it is.
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::max(), -308), std::numeric_limits<double>::max());
    EXPECT_EQ(RoundHalfEven(-1.75e308, -307), -1.75e308);
    EXPECT_EQ(RoundHalfEven(1.75e308, -306), 1.75e308);
    EXPECT_EQ(RoundHalfEven(2.675, 100000), 2.675);
    EXPECT_EQ(RoundHalfEven(2.675, -100000), 0.0);
    // Rounding never leaves a negative zero behind (it would print as "-0").
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.001, 2)));
}

// Random values against the C library, which rounds exactly: the number text names the nearest
// 15-digit decimal ("%.14e") and the rounding to decimals rounds that decimal, halves to even. The
// values mix doubles of 16 and 17 digits (the 15th digit from a value's shortest text), exact halves
// at the 16th digit (1000000000000005), short decimals and their neighbours, and decimals built with
// a known rounding.
TEST(Numbers, NumberTextAndRoundingAgreeWithExactDecimals) {
    std::mt19937_64 rng(44);
    const auto nearestFifteen = [](double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.14e", v);
        return std::strtod(text, nullptr);
    };
    std::vector<double> values = {1000000000000005.0, 1000000000000015.0, 1000000000000025.0,
                                  4503599627370497.5, 9999999999999995.0, 0.1 + 0.2,
                                  123456789012345.65, 2.2250738585072014e-308};
    for (int i = 0; i < 20000; ++i) {
        const int exponent = static_cast<int>(rng() % 40) - 20;
        values.push_back(std::ldexp(static_cast<double>(rng() >> 11), exponent - 53) * std::pow(10.0, exponent));
        values.push_back(static_cast<double>(rng() % 20000000000000000ull));  // 16 and 17 digits
        // A few decimals, as rounded coordinates are, and a neighbour of each.
        const double decimal = static_cast<double>(rng() % 10000000000ull) / std::pow(10.0, rng() % 7);
        values.push_back(decimal);
        values.push_back(std::nextafter(decimal, 1e300));
        double bits = 0;
        const uint64_t raw = rng() & ~(uint64_t(1) << 63);
        std::memcpy(&bits, &raw, sizeof bits);
        if (std::isfinite(bits)) values.push_back(bits);
    }
    for (const double v : values) {
        for (const double signedValue : {v, -v}) {
            if (signedValue == 0 || std::fpclassify(signedValue) == FP_SUBNORMAL) continue;
            ASSERT_EQ(ParseNumberStrict(NumberText(signedValue)), nearestFifteen(signedValue))
                << std::hexfloat << signedValue;
        }
    }
    // a.bcd with a known digit d: below, above or at the half.
    for (int i = 0; i < 20000; ++i) {
        const long long kept = static_cast<long long>(rng() % 100000);
        const int last = static_cast<int>(rng() % 10);
        const int decimals = static_cast<int>(rng() % 6);
        const std::string digits = std::to_string(kept) + std::to_string(last);
        const auto decimal = [&](const std::string& d, int places) {
            return std::strtod((d + "e-" + std::to_string(places)).c_str(), nullptr);
        };
        const bool up = last > 5 || (last == 5 && kept % 2 == 1);
        const double value = decimal(digits, decimals + 1);
        const double expected = decimal(std::to_string(kept + (up ? 1 : 0)), decimals);
        ASSERT_EQ(RoundHalfEven(value, decimals), expected) << digits << "e-" << decimals + 1;
        ASSERT_EQ(RoundHalfEven(-value, decimals), -expected) << digits << "e-" << decimals + 1;
    }
}

// The plain decimals of every written file read as the C library reads them, on every path: the
// strict reading, the lenient one and the item reader of the program's files.
TEST(Numbers, PlainDecimalsReadAsTheCLibraryReadsThem) {
    std::mt19937_64 rng(7);
    std::vector<std::string> texts = {"0",   "-0", "5.", ".5", "-.5", "0.000000000000000000000123",
                                      "123456789012345", "1234567890123456", "999999999999999.9",
                                      "0.30000000000000004", "-2.675", "00012.50"};
    for (int i = 0; i < 20000; ++i) {
        std::string t = std::to_string(rng() % 1000000000000000ull);
        t.insert(t.size() - std::min<size_t>(rng() % 18, t.size()), ".");
        if (rng() % 2) t = "-" + t;
        texts.push_back(t);
    }
    std::string file;
    for (const std::string& t : texts) file += t + " ";
    ItemReader items(file);
    for (const std::string& t : texts) {
        double expected = std::strtod(t.c_str(), nullptr);
        if (expected == 0) expected = 0;  // no negative zero
        ASSERT_EQ(ParseNumberStrict(t), expected) << t;
        if (expected == 0) {
            ASSERT_FALSE(std::signbit(ParseNumberStrict(t))) << t;
        }
        ASSERT_EQ(Val(t), expected) << t;
        ASSERT_EQ(items.number(), expected) << t;
    }
}

// The quick reading of a plain decimal stops at the first character that is not part of it, whatever
// that character is and wherever it stands in a run of digits; texts it leaves (no digit, more than
// 19 digits, more than 2^53, an exponent after them) are left whole to the full reading.
TEST(Numbers, DecimalPrefixStopsAtTheFirstCharacterPastTheNumber) {
    std::mt19937_64 rng(11);
    int checked = 0;
    for (int length = 0; length <= 24; ++length) {
        for (int point = -1; point <= length; point += (length > 4 ? 3 : 1)) {
            for (int c = 0; c < 256; ++c) {
                std::string digits;
                for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + (k == 0 ? 1 + rng() % 9 : rng() % 10));
                std::string number = digits;
                if (point >= 0) number.insert(static_cast<size_t>(point), ".");
                if (c % 3 == 0) number = "-" + number;
                const char after = static_cast<char>(c);
                const std::string text = number + after + "12345678";
                double value = -99;
                const char* stop = DecimalPrefix(text.data(), text.data() + text.size(), value);
                // What the reading may take: the digits of the number, then its point and the digits
                // after it, and `after` too when it is a digit or the point's place is still free.
                const bool afterJoins = (after >= '0' && after <= '9') || (after == '.' && point < 0);
                if (afterJoins) continue;  // the number then runs on into the tail: another case
                const bool exponent = after == 'e' || after == 'E' || after == 'd' || after == 'D';
                const double exact = std::strtod(number.c_str(), nullptr);
                const bool wholeFits = std::strtoull(digits.empty() ? "0" : digits.c_str(), nullptr, 10) <=
                                       (1ull << 53);
                if (length == 0 || length > 19 || exponent || !wholeFits) {
                    ASSERT_EQ(stop, text.data()) << text;
                    continue;
                }
                ASSERT_EQ(stop, text.data() + number.size()) << text;
                ASSERT_EQ(value, exact == 0 ? 0.0 : exact) << text;
                if (exact == 0) {
                    ASSERT_FALSE(std::signbit(value)) << text << " gave a negative zero";
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(Numbers, IntFloorsAndFixTruncates) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.2), -3);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(Int(-3), -3);
}

TEST(Numbers, WholeNumberConversionsRoundHalfEvenAndCheckTheRange) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.51), 3);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_EQ(CInt(-32768.5), -32768);  // halves to even stay inside
    EXPECT_EQ(errorNumberOf([] { CInt(32767.5); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { CInt(-32769); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { CInt(std::nan("")); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { CInt(1e300); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { CInt(-std::numeric_limits<double>::infinity()); }), ErrOverflow);

    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToInt16(32767), 32767);
    EXPECT_EQ(errorNumberOf([] { ToInt16(32768); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { ToInt16(-40000); }), ErrOverflow);

    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(23000.5), 23000);
    EXPECT_EQ(errorNumberOf([] { CLng(2147483647.5); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { CLng(std::nan("")); }), ErrOverflow);
}

TEST(Numbers, PowersWithoutAValueAndOverflowsFail) {
    EXPECT_EQ(Power(4, 0.5), 2);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(-100, 0), 1);
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Power(0, 2), 0);
    EXPECT_EQ(errorNumberOf([] { Power(-100, 0.25); }), ErrInvalidCall);
    EXPECT_EQ(errorNumberOf([] { Power(0, -1); }), ErrDivisionByZero);
    EXPECT_EQ(errorNumberOf([] { Power(10, 400); }), ErrOverflow);

    EXPECT_EQ(Checked(-1e308), -1e308);
    EXPECT_EQ(errorNumberOf([] { Checked(1e308 * 10); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { Checked(std::nan("")); }), ErrOverflow);
}

TEST(Numbers, NumberText) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {0.25, "0.25"},
        {1 / 3.0, "0.333333333333333"},
        {-0.5, "-0.5"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0, "0"},
        {-0.0, "0"},
        {-7, "-7"},
        {100, "100"},
        {1200.05, "1200.05"},
        {0.01 * 1.1, "0.011"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e16, "1.5E+16"},
        {0.0001, "0.0001"},
        {0.00002, "2E-05"},
        {-0.00002, "-2E-05"},
        {1.25e-100, "1.25E-100"},
        {1e100, "1E+100"},
        {9999999999999995.0, "1E+16"},  // rounding to 15 digits carries into a new digit
        {0.9999999999999999, "1"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// Singles show the digits a single holds, not the binary residue a double would show.
TEST(Numbers, SingleText) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {-17.775f, "-17.775"}, {200.0f, "200"},   {0.1f, "0.1"},          {1.0f / 3.0f, "0.3333333"},
        {9999999.0f, "9999999"}, {1.5e7f, "1.5E+07"}, {0.00002f, "2E-05"}, {-0.0f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.value;
}

// Every number the program writes reads back, through the lenient reading, the strict one and the
// item reader of its own files, within the 15 digits written; the largest doubles of both signs, whose
// 15-digit texts lie past the range, read back as themselves.
TEST(Numbers, NumberTextReadsBackAsTheSameNumber) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kMin = std::numeric_limits<double>::min();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    const double values[] = {2.68,    -1234.5678, 0.011, 1e-7, 6.02214076e23, 0.30000000000000004,
                             1.0 / 7, kMax,       -kMax, kMin, -kMin,         kTiny,
                             -kTiny};
    for (const double v : values) {
        const std::string text = NumberText(v);
        SCOPED_TRACE(text);
        const double tolerance = v == kTiny || v == -kTiny ? 0 : std::fabs(v) * 1e-14;
        EXPECT_NEAR(ParseNumberStrict(text), v, tolerance);
        EXPECT_NEAR(Val(text), v, tolerance);
        ItemReader items(text + "\r\n" + PrintItem(v));
        EXPECT_NEAR(items.number(), v, tolerance);
        EXPECT_NEAR(items.number(), v, tolerance);
    }
    EXPECT_EQ(NumberText(kMax), "1.79769313486232E+308");
    EXPECT_EQ(ParseNumberStrict(NumberText(kMax)), kMax);
    EXPECT_EQ(ParseNumberStrict(NumberText(-kMax)), -kMax);
}

// The exact number text gives back the very double, with the fewest of 15, 16 or 17 digits that do.
TEST(Numbers, ExactNumberTextReadsBackAsTheVeryDouble) {
    constexpr double kMax = std::numeric_limits<double>::max();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.25, "0.25"},
        {2.675, "2.675"},
        {1.0 / 3, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.0 / 3, "-0.6666666666666666"},
        {123456789.123456789, "123456789.12345679"},
        {1e20 / 3, "3.333333333333333E+19"},
        {kMax, "1.79769313486232E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "Inf"},
    };
    for (const auto& c : cases) {
        const std::string text = ExactNumberText(c.value);
        EXPECT_EQ(text, c.text);
        if (std::isfinite(c.value)) {
            EXPECT_EQ(ParseNumberStrict(text), c.value) << text;
        }
        ItemReader items(ExactPrintItem(c.value) + "\r\n" + ExactPrintItem(-c.value));
        EXPECT_EQ(items.number(), c.value) << text;
        EXPECT_EQ(items.number(), -c.value) << text;
    }
}

// Only what the rounding of the largest double to 15 digits made reads as the largest double; a text
// past it overflows as before.
TEST(Numbers, TextsPastTheLargestDoubleOverflowUnlessOnlyRoundedThere) {
    constexpr double kMax = std::numeric_limits<double>::max();
    const struct {
        std::string text;
        double value;  // 0: an overflow
    } cases[] = {
        {"1.79769313486232E+308", kMax},
        {"-1.79769313486232e308", -kMax},
        {"1.797693134862316D+308", kMax},
        {"0.00179769313486232E311", kMax},
        {"179769313486232" + std::string(294, '0'), kMax},
        {"1.79769313486233E+308", 0},
        {"1.8E+308", 0},
        {"2E+308", 0},
        {"1.7E+309", 0},
        {"1E+99999999999", 0},
        // Where the point and the exponent put the first digit decides, not the exponent's sign.
        {"1" + std::string(700, '0') + "e-300", 0},
        {"179769313486232" + std::string(300, '0') + "E-6", kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Val(c.text), c.value);
        EXPECT_EQ(IsNumeric(c.text), c.value != 0);
        if (c.value != 0) {
            EXPECT_EQ(ParseNumberStrict(c.text), c.value);
        } else {
            EXPECT_EQ(errorNumberOf([&] { ParseNumberStrict(c.text); }), ErrOverflow);
        }
    }
}

TEST(Numbers, TextsBelowTheSmallestDoubleReadAsZeroAndLongMantissasKeepTheirValue) {
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0." + std::string(341, '0') + "123", 0},
        {"-0." + std::string(400, '0') + "9", 0},
        {"0.00001e-330", 0},
        {"1" + std::string(400, '0') + "e-400", 1},
        {"123" + std::string(400, '0') + "E-402", 1.23},
        {"1" + std::string(400, '0') + "e-100", 1e300},
        {"0." + std::string(320, '0') + "5e300", 5e-21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(Val(c.text), c.value);
        EXPECT_TRUE(IsNumeric(c.text));
        EXPECT_EQ(ParseNumberStrict(c.text), c.value);
    }
}

TEST(Numbers, LineForms) {
    EXPECT_EQ(PrintItem(2.5), " 2.5 ");
    EXPECT_EQ(PrintItem(-2.5), "-2.5 ");
    EXPECT_EQ(PrintItem(0), " 0 ");
    EXPECT_EQ(PrintItem(-0.0), " 0 ");
    EXPECT_EQ(PrintItem(-0.25), "-0.25 ");
    EXPECT_EQ(JoinedLine({1, -0.5, 2.675, 0}), "1 -0.5 2.675 0");
    EXPECT_EQ(JoinedLine(std::vector<double>{}), "");
    EXPECT_EQ(JoinedLine({7}), "7");
    EXPECT_EQ(IntText(7700), "7700");
    EXPECT_EQ(IntText(-3), "-3");
}

TEST(Numbers, ZonedLinePlacesItemsAtZoneStarts) {
    // Columns 1, 15, 29, 43: zero-based offsets 0, 14, 28, 42.
    EXPECT_EQ(ZonedNumbers({1, -2.5, 3}),
              " 1 " + std::string(11, ' ') + "-2.5 " + std::string(9, ' ') + " 3 ");

    ZonedLine z;
    z.add("abc");
    z.add("12345678901234");   // exactly fills its zone: the next item takes the next zone
    z.add("123456789012345");  // reaches one column into the following zone
    z.add("x");
    const std::string s = z.str();
    EXPECT_EQ(s.substr(0, 3), "abc");
    EXPECT_EQ(s.find("12345678901234"), 14u);
    EXPECT_EQ(s.find("123456789012345"), 28u);
    EXPECT_EQ(s.find('x'), 56u);
    EXPECT_EQ(s.size(), 57u);
    EXPECT_EQ(s.find_first_not_of(' ', 3), 14u);  // the gap holds blanks only
}

TEST(Numbers, ZonedLineMovesOnEvenAfterAnEmptyItem) {
    ZonedLine z;
    z.add("");
    z.add("a");
    z.add("");
    z.add("b");
    EXPECT_EQ(z.str(), std::string(14, ' ') + "a" + std::string(27, ' ') + "b");
}
