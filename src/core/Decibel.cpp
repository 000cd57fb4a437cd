#include "core/Decibel.h"

#include "core/NumberFormat.h"

#include <cfenv>
#include <cmath>

namespace aurelix {

const std::array<const char *, BandCount> BandHeadings = {
    "63 Hz", "125 Hz", "250 Hz", "500 Hz", "1 kHz", "2 kHz", "4 kHz", "8 kHz"};

namespace {
constexpr int Weighting[3][BandCount] = {
    {-26, -16, -9, -3, 0, 1, 1, -1}, // A
    {-9, -4, -1, 0, 0, 0, -1, -3},   // B
    {-1, 0, 0, 0, 0, 0, -1, -3},     // C
};
const long double Ln10 = std::log(10.0L);
} // namespace

int WeightingCorrection(int filter, int band) {
    if (filter < 0 || filter > 2 || band < 0 || band >= BandCount)
        return 0;
    return Weighting[filter][band];
}

std::string FilterText(int filter) {
    switch (filter) {
    case FilterA:
        return "dB(A)";
    case FilterB:
        return "dB(B)";
    case FilterC:
        return "dB(C)";
    default:
        return {};
    }
}

long double LevelToPower(long double level) { return std::exp(Ln10 * level / 10.0L); }

long double PowerToLevel(long double power) {
    if (!(power > 0.0L))
        throw MathError("Ogiltig logaritm av ", power);
    return std::log(power) * 10.0L / Ln10;
}

long double LevelSum(std::initializer_list<long double> levels) { return LevelSumOf(levels); }

long double LevelDifference(long double l1, long double l2) {
    return PowerToLevel(LevelToPower(l1) - LevelToPower(l2));
}

long double CountTerm(long double n) { return PowerToLevel(n); }

namespace {
// Whole-number results are held in a long long; a value beyond it (an absurd input such as
// a level of 99999 dB overflowing the power sum) is an arithmetic error, not undefined.
void checkRepresentable(long double x) {
    if (!std::isfinite(x) || x >= 9.2e18L || x <= -9.2e18L)
        throw MathError("Talet är för stort");
}
} // namespace

long long RoundHalfEven(long double x) {
    checkRepresentable(x);
    // nearbyint honours the current rounding mode, which is round-to-nearest-even unless
    // somebody changed it; say so explicitly for the duration of the call.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(x);
    std::fesetround(old);
    return static_cast<long long>(r);
}

long long TruncTowardZero(long double x) {
    checkRepresentable(x);
    return static_cast<long long>(std::trunc(x));
}

} // namespace aurelix
