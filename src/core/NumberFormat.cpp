#include "core/NumberFormat.h"

#include <charconv>
#include <climits>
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

bool TryToDecimal(std::string_view text, const NumberFormat &fmt, long double &out) {
    std::string_view s = trimBlanks(text);
    // Validate the shape ourselves and hand a plain C-form text to from_chars, so neither
    // the process locale nor hexadecimal or "inf" forms get a say.
    std::string plain;
    plain.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            plain += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        plain += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == fmt.decimalSeparator) {
        plain += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            plain += s[i++];
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    long double value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        return false;
    out = value;
    return true;
}

long double ToDecimal(std::string_view text, const NumberFormat &fmt) {
    long double v = 0;
    if (!TryToDecimal(text, fmt, v))
        throw ConversionError("'" + std::string(text) + "' är inte ett giltigt decimaltal");
    return v;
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
    : std::runtime_error(text + DecimalText(value, NumberFormat::point())), text_(text),
      hasValue_(true), value_(value) {}

std::string MathError::message(const NumberFormat &fmt) const {
    return hasValue_ ? text_ + DecimalText(value_, fmt) : what();
}

} // namespace aurelix
