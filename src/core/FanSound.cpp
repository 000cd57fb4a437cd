/*
 * Turns the fan's flow and pressure texts into a total sound power level and, for the three
 * estimated kinds, a band spectrum, and keeps the fan panel's texts in step. FanRadioGroupClick
 * does the work through FanTotalLevel, LwTotText and EstimatedSpectrum, and LuftflowExit
 * normalises the flow text before calling it; the marking predicates read the same FanTexts.
 */
#include "core/FanSound.h"

#include <cmath>

namespace aurelix {

const std::array<const char *, FanKindCount> FanKindCaptions = {
    "Katalogdata", "Beräkna radialfläkt", "Beräkna axialfläkt", "Beräkna trumfläkt"};

const std::array<const char *, BandCount> AmcaCorrections = {"+5", "+1", "+1",  "0",
                                                             "0",  "-6", "-10", "-12"};

namespace {
constexpr int BandCorrection[3][BandCount] = {
    {13, 10, 7, 4, 8, 12, 16, 20},  // radial
    {13, 10, 7, 4, 8, 12, 16, 20},  // axial: the same row
    {4, 8, 12, 16, 20, 24, 28, 32}, // drum
};
bool estimated(int kind) {
    return kind >= FanRadial && kind <= FanTrum;
}
} // namespace

int FanBandCorrection(int kind, int band) {
    if (!estimated(kind) || band < 0 || band >= BandCount)
        return 0;
    // Rows are indexed by kind - 1, so radial (1) reads row 0 and drum (3) reads row 2; radial at
    // 63 Hz gives 13.
    return BandCorrection[kind - 1][band];
}

std::optional<float> FanTotalLevel(std::string_view luftflow, std::string_view tryck,
                                   const NumberFormat &fmt) {
    long double q = 0, p = 0;
    if (!TryToDecimal(luftflow, fmt, q) || !TryToDecimal(tryck, fmt, p))
        return std::nullopt;
    try {
        // PowerToLevel(x) is 10 log10 x, so q = 1 and p = 100 give 0 + 40 + 40 = 80; a flow or
        // pressure of zero or below makes PowerToLevel throw, and that becomes nullopt.
        const long double level = PowerToLevel(q) + 40.0L + 2.0L * PowerToLevel(p);
        return static_cast<float>(level);
    } catch (const MathError &) {
        return std::nullopt;
    }
}

std::string LwTotText(float total) {
    return IntToText(TruncTowardZero(total));
}

SpectrumTexts EstimatedSpectrum(int kind, float total) {
    SpectrumTexts s;
    // A radial total of 80.7 gives 67 at 63 Hz (80.7 - 13 = 67.7, truncated).
    for (int b = 0; b < BandCount; ++b)
        s[b] = IntToText(
            TruncTowardZero(static_cast<long double>(total) - FanBandCorrection(kind, b)));
    return s;
}

FanChoiceResult FanRadioGroupClick(FanTexts &fan, const NumberFormat &fmt) {
    const bool isEstimate = estimated(fan.FanRadioGroup);
    if (fan.Luftflow.empty() || (isEstimate && fan.Tryck.empty()))
        return FanChoiceResult::Stopped;
    // When the choice is neither "Katalogdata" nor an estimated kind, such as -1, only LwTot
    // changes, and only when the total converts.
    const std::optional<float> total = FanTotalLevel(fan.Luftflow, fan.Tryck, fmt);
    if (total)
        fan.LwTot = LwTotText(*total);
    if (fan.FanRadioGroup == FanKatalogdata) {
        fan.LwTot.clear();
        for (auto &cell : fan.FlaktDataGrid)
            cell.clear();
    } else if (isEstimate && total) {
        // Without a total there is nothing to estimate from: the spectrum keeps its texts
        // rather than showing bands computed from a total of 0.
        fan.FlaktDataGrid = EstimatedSpectrum(fan.FanRadioGroup, *total);
    }
    return FanChoiceResult::Applied;
}

bool LuftflowExit(FanTexts &fan, const NumberFormat &fmt) {
    fan.Luftflow = DecimalFormat(fan.Luftflow, fmt);
    // Flow and pressure are checked here, so the click below never stops and its result is not
    // needed.
    if (fan.Luftflow.empty() || fan.Tryck.empty() || !estimated(fan.FanRadioGroup))
        return false;
    FanRadioGroupClick(fan, fmt);
    return true;
}

bool LuftflowMarked(const FanTexts &fan) {
    return fan.Luftflow.empty();
}
bool LwTotMarked(const FanTexts &fan) {
    return fan.FanRadioGroup == FanKatalogdata && fan.LwTot.empty();
}
bool TryckMarked(const FanTexts &fan) {
    return fan.FanRadioGroup != FanKatalogdata && fan.Tryck.empty();
}

bool AllBandsPresent(const SpectrumTexts &spectrum) {
    for (const auto &cell : spectrum)
        if (cell.empty())
            return false;
    return true;
}

void ApplyAmca(SpectrumTexts &spectrum) {
    for (int b = 0; b < BandCount; ++b)
        spectrum[b] = IntToText(static_cast<long long>(ToInteger(
                                    spectrum[b], TextSource::Cell("FlaktDataGrid", b, 1))) +
                                ToInteger(AmcaCorrections[b]));
}

} // namespace aurelix
