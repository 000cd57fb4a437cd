#pragma once
// Number texts: the machine's decimal separator, DecimalFormat and the two conversions
// (whole numbers and decimals). Numbers live as the texts the user typed; every step that
// needs a value converts the text here, so a failure always names the text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace aurelix {

// The machine's number format. Core code never reads the locale: the program reads it
// once at start-up and passes this value down.
struct NumberFormat {
    char decimalSeparator = ',';

    // The window's DecimalPoint flag: true when the machine rejects a decimal comma.
    bool decimalPoint() const { return decimalSeparator != ','; }

    static NumberFormat comma() { return NumberFormat{','}; }
    static NumberFormat point() { return NumberFormat{'.'}; }
};

// Where a number text was read: a field by its control name ("Luftflow"), or a cell of a
// grid by the grid's name and the cell ("DonDataGrid", column 2, row 2). Empty when unknown.
// The window marks and focuses the control the name gives.
struct TextSource {
    std::string name;
    int col = -1;
    int row = -1;

    static TextSource Field(std::string name) { return TextSource{std::move(name), -1, -1}; }
    static TextSource Cell(std::string grid, int col, int row) {
        return TextSource{std::move(grid), col, row};
    }
    bool known() const { return !name.empty(); }
    bool isCell() const { return col >= 0 && row >= 0; }
    bool operator==(const TextSource &) const = default;
};

// An error of the input: the message, and where the text it stopped on came from.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    InputError(const std::string &message, TextSource from)
        : std::runtime_error(message), source(std::move(from)) {}

    TextSource source;
};

// A number text that does not convert. The message names the text.
class ConversionError : public InputError {
  public:
    using InputError::InputError;
};

// Arithmetic that has no value: division by zero, the logarithm of zero or of a negative
// number.
class MathError : public InputError {
  public:
    using InputError::InputError;
    // A message ending in the offending number: what() writes it with a decimal point,
    // message(fmt) with the machine's separator.
    MathError(const std::string &text, long double value);
    std::string message(const NumberFormat &fmt) const;

  private:
    std::string text_;
    bool hasValue_ = false;
    long double value_ = 0;
};

// Runs `step`; an InputError leaving it without a source gets `source`.
template <typename Step> auto ReadFrom(const TextSource &source, Step &&step) -> decltype(step()) {
    try {
        return step();
    } catch (InputError &e) {
        if (!e.source.known())
            e.source = source;
        throw;
    }
}

// Turns the first foreign decimal separator into the machine's one: with a decimal point
// machine the first ',' becomes '.', otherwise the first '.' becomes ','. Nothing else changes.
std::string DecimalFormat(std::string_view text, const NumberFormat &fmt);

// Whole-number text: optional sign and decimal digits, surrounding blanks ignored.
// Throws ConversionError on anything else (empty, decimals, units, out of 32-bit range).
int ToInteger(std::string_view text);

// Decimal text with the machine's separator (no thousands separators), optional sign,
// optional exponent, surrounding blanks ignored. Throws ConversionError otherwise.
long double ToDecimal(std::string_view text, const NumberFormat &fmt);

// The same, naming where the text came from in the error.
int ToInteger(std::string_view text, const TextSource &source);
long double ToDecimal(std::string_view text, const NumberFormat &fmt, const TextSource &source);

// Non-throwing forms for checks that only need to know whether a text converts.
bool TryToInteger(std::string_view text, int &out);
bool TryToDecimal(std::string_view text, const NumberFormat &fmt, long double &out);

// A computed value as a message shows it: up to 15 significant digits, the machine's
// separator ("-3", "0,25", "1e-300").
std::string DecimalText(long double value, const NumberFormat &fmt);

// Whole-number text as the program writes it ("-3", "25").
std::string IntToText(long long value);

} // namespace aurelix
