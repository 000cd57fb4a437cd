#pragma once
// The fan's sound power: the total level from flow and pressure, the estimated spectra of
// the three fan kinds and the AMCA-to-ISO correction row.

#include "core/Decibel.h"
#include "core/NumberFormat.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace aurelix {

constexpr int FanKindCount = 4;
enum FanKind { FanKatalogdata = 0, FanRadial = 1, FanAxial = 2, FanTrum = 3 };
// "Katalogdata", "Beräkna radialfläkt", "Beräkna axialfläkt", "Beräkna trumfläkt"
extern const std::array<const char *, FanKindCount> FanKindCaptions;

// The AMCAGrid row: "+5", "+1", "+1", "0", "0", "-6", "-10", "-12".
extern const std::array<const char *, BandCount> AmcaCorrections;

using SpectrumTexts = std::array<std::string, BandCount>;

// The band correction subtracted from the total for an estimated kind (1..3); 0 otherwise.
int FanBandCorrection(int kind, int band);

// L = 10 log10 q + 40 + 20 log10 p in extended precision, held as a float. Nothing when a
// text does not convert (machine separator, no DecimalFormat) or a logarithm fails.
std::optional<float> FanTotalLevel(std::string_view luftflow, std::string_view tryck,
                                   const NumberFormat &fmt);
// LwTot: TruncTowardZero of the float total, as text.
std::string LwTotText(float total);
// Band b: TruncTowardZero(total - correction(kind, b)), from the unrounded float total.
SpectrumTexts EstimatedSpectrum(int kind, float total);

// The texts FanRadioGroupClick works on.
struct FanTexts {
    int FanRadioGroup = -1;
    std::string Luftflow, Tryck, LwTot;
    SpectrumTexts FlaktDataGrid;
};

enum class FanChoiceResult {
    Stopped, // flow (or, for an estimate, pressure) missing: nothing changed
    Applied, // LwTot and the spectrum updated; the AMCA button is to be enabled
};
// FanRadioGroupClick's effect on the texts. "Katalogdata" clears LwTot and the spectrum;
// an estimated kind writes LwTot and the spectrum. When the estimate cannot be computed
// (a text that does not convert), LwTot and the spectrum keep their texts.
FanChoiceResult FanRadioGroupClick(FanTexts &fan, const NumberFormat &fmt);

// LuftflowExit: Luftflow through DecimalFormat; then, with flow and pressure present and an
// estimated kind chosen, FanRadioGroupClick. Returns whether the estimate ran.
bool LuftflowExit(FanTexts &fan, const NumberFormat &fmt);

// Colour rules (true = red) after FanRadioGroupClick step 1.
bool LuftflowMarked(const FanTexts &fan);
bool LwTotMarked(const FanTexts &fan); // only while "Katalogdata" is chosen
bool TryckMarked(const FanTexts &fan); // never while "Katalogdata" is chosen

// FlaktDataGridSetEditText: the AMCA button is enabled when all eight cells hold text.
bool AllBandsPresent(const SpectrumTexts &spectrum);

// AddAMCAButtonClick: each band becomes (band as whole number) + correction, from 63 Hz up.
// Throws ConversionError (naming the FlaktDataGrid cell) at the first band that is not a
// whole number; the bands before it already carry the correction.
void ApplyAmca(SpectrumTexts &spectrum);

} // namespace aurelix
