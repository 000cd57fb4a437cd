#include "core/NumberFormat.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>

namespace aurelix {

namespace {

std::string_view trimBlanks(std::string_view s) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string DecimalFormat(std::string_view text, const NumberFormat &fmt) {
    std::string out(text);
    const char foreign = fmt.decimalPoint() ? ',' : '.';
    const char own = fmt.decimalPoint() ? '.' : ',';
    if (auto pos = out.find(foreign); pos != std::string::npos)
        out[pos] = own;
    return out;
}

bool TryToInteger(std::string_view text, int &out) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return false;
    long long value = 0;
    for (char c : s) {
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return false;
    out = static_cast<int>(value);
    return true;
}

int ToInteger(std::string_view text) {
    int v = 0;
    if (!TryToInteger(text, v))
        throw ConversionError("'" + std::string(text) + "' är inte ett giltigt heltal");
    return v;
}

namespace {

// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int ExactPowers = 27;
constexpr auto PowersOfTen = [] {
    std::array<long double, ExactPowers + 1> p{};
    long double v = 1.0L;
    for (auto &e : p) {
        e = v;
        v *= 10.0L;
    }
    return p;
}();

// The shape of a decimal text, read once: the digits as an integer when they fit, and the
// power of ten to scale it by.
struct DecimalShape {
    bool negative = false;
    uint64_t mantissa = 0;
    int significant = 0; // digits after the leading zeros
    long long exponent = 0;
    bool exact = true; // mantissa and exponent small enough for one exact scaling
};

// Validates the text; false when it is no decimal number. Our own check, so neither the
// process locale nor hexadecimal or "inf" forms get a say.
bool readShape(std::string_view s, char separator, DecimalShape &shape) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        shape.negative = s[i] == '-';
        ++i;
    }
    size_t digits = 0;
    auto digit = [&](char c) {
        ++digits;
        if (shape.significant == 0 && c == '0')
            return;
        if (++shape.significant > 19)
            shape.exact = false;
        else
            shape.mantissa = shape.mantissa * 10 + static_cast<uint64_t>(c - '0');
    };
    while (i < s.size() && isDigit(s[i]))
        digit(s[i++]);
    if (i < s.size() && s[i] == separator) {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            digit(s[i++]);
            --shape.exponent;
        }
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExp = s[i++] == '-';
        size_t expDigits = 0;
        long long e = 0;
        while (i < s.size() && isDigit(s[i])) {
            if (e < 100000)
                e = e * 10 + (s[i] - '0');
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        shape.exponent += negativeExp ? -e : e;
    }
    if (i != s.size())
        return false;
    if (shape.exponent < -ExactPowers || shape.exponent > ExactPowers)
        shape.exact = false;
    return true;
}

// The slow, general way for what one exact scaling cannot give: many digits, large
// exponents. The text is rewritten in C form for from_chars.
bool parseGeneral(std::string_view s, char separator, long double &out) {
    std::string plain(s);
    for (char &c : plain)
        if (c == separator)
            c = '.';
    if (!plain.empty() && plain.front() == '+')
        plain.erase(0, 1);
    long double value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        return false;
    out = value;
    return true;
}

} // namespace

bool TryToDecimal(std::string_view text, const NumberFormat &fmt, long double &out) {
    const std::string_view s = trimBlanks(text);
    DecimalShape shape;
    if (!readShape(s, fmt.decimalSeparator, shape))
        return false;
    if (!shape.exact)
        return parseGeneral(s, fmt.decimalSeparator, out);
    // Both operands are exact, so the one rounding of the scaling gives the correctly
    // rounded value, as a full decimal conversion would.
    const auto m = static_cast<long double>(shape.mantissa);
    long double value =
        shape.exponent < 0 ? m / PowersOfTen[-shape.exponent] : m * PowersOfTen[shape.exponent];
    out = shape.negative ? -value : value;
    return true;
}

long double ToDecimal(std::string_view text, const NumberFormat &fmt) {
    long double v = 0;
    if (!TryToDecimal(text, fmt, v))
        throw ConversionError("'" + std::string(text) + "' är inte ett giltigt decimaltal");
    return v;
}

int ToInteger(std::string_view text, const TextSource &source) {
    return ReadFrom(source, [&] { return ToInteger(text); });
}

long double ToDecimal(std::string_view text, const NumberFormat &fmt, const TextSource &source) {
    return ReadFrom(source, [&] { return ToDecimal(text, fmt); });
}

std::string IntToText(long long value) {
    return std::to_string(value);
}

std::string DecimalText(long double value, const NumberFormat &fmt) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", value);
    std::string text = buf;
    // Whatever separator the C library's locale chose, the machine's one is shown.
    for (char &c : text)
        if (c == '.' || c == ',')
            c = fmt.decimalSeparator;
    return text;
}

MathError::MathError(const std::string &text, long double value)
    : InputError(text + DecimalText(value, NumberFormat::point())), text_(text),
      hasValue_(true), value_(value) {}

std::string MathError::message(const NumberFormat &fmt) const {
    return hasValue_ ? text_ + DecimalText(value_, fmt) : what();
}

} // namespace aurelix
