#pragma once
// Octave bands, weightings, decibel arithmetic and the two rounding rules. All intermediate
// values are long double (the x87 80-bit type on x86-64, 64-bit mantissa).

#include <array>
#include <initializer_list>
#include <string>

namespace aurelix {

constexpr int BandCount = 8; // 63, 125, 250, 500, 1000, 2000, 4000, 8000 Hz

using TOctaveSpectrum = std::array<long double, BandCount>;

// Column headings of the band columns in every grid.
extern const std::array<const char *, BandCount> BandHeadings; // "63 Hz" .. "8 kHz"

enum Filter { FilterA = 0, FilterB = 1, FilterC = 2 };

// The frequency weightings in whole decibels. filter 0 = A, 1 = B, 2 = C.
int WeightingCorrection(int filter, int band);

// "dB(A)", "dB(B)", "dB(C)"; empty for any other value.
std::string FilterText(int filter);

long double LevelToPower(long double level);
// Throws MathError when power <= 0.
long double PowerToLevel(long double power);
long double LevelSum(std::initializer_list<long double> levels);
template <typename Range> long double LevelSumOf(const Range &levels) {
    long double sum = 0;
    for (auto l : levels)
        sum += LevelToPower(static_cast<long double>(l));
    return PowerToLevel(sum);
}
// Energetic difference; throws MathError unless l1 > l2.
long double LevelDifference(long double l1, long double l2);
// Level increase of n equal sources (n >= 1).
long double CountTerm(long double n);

// Nearest integer, ties to the even neighbour. Throws MathError for a value that is not
// finite or beyond the range of long long.
long long RoundHalfEven(long double x);
// Integer part. Throws MathError like RoundHalfEven.
long long TruncTowardZero(long double x);

// A running sum held in single precision: rounded to float after every addition.
class SingleSum {
public:
    void add(long double x) { value_ = static_cast<float>(static_cast<long double>(value_) + x); }
    float value() const { return value_; }

private:
    float value_ = 0.0f;
};

} // namespace aurelix
