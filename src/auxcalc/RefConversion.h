#pragma once
// "Beräkna erhållen ljudtrycksnivå vid olika referensnivåer": a catalogue level given for a
// reference room (absorption area, distance) moved to the real room. The "Given" fields are
// the real room ("Verklig"), the "Wanted" fields the catalogue ("Katalog").

#include "core/NumberFormat.h"

#include <array>
#include <string>

namespace aurelix {

enum class RefField { RefGiven, RefWanted, DistGiven, DistWanted, dBWanted };
constexpr int RefFieldCount = 5;

struct RefFields {
    std::string RefGiven;   // real room, m2 Sabine, whole number
    std::string RefWanted;  // catalogue, m2 Sabine, whole number
    std::string DistGiven;  // real room, m
    std::string DistWanted; // catalogue, m
    std::string dBWanted;   // catalogue level, whole dB
    std::string RefResult;  // read-only result, whole dB

    std::string &text(RefField field);
    const std::string &text(RefField field) const;
};

// D(r, A) = RoundHalfEven(10 lg(1/(4 pi r2) + 4/A)), directivity 1. Throws MathError when
// it has no value.
long long RefLevelTerm(long double distance, long double area);

// KontrolleraRefEdit: red where a field fails its rule (areas and level whole numbers above
// 0, distances numbers above 0); when all five are empty none is red.
std::array<bool, RefFieldCount> KontrolleraRefEdit(const RefFields &fields,
                                                   const NumberFormat &fmt);

struct RefOutcome {
    bool ok = false; // RefResult holds the corrected level
    std::array<bool, RefFieldCount> red{};
};

// RefCalcButtonClick (also Enter in any of the five fields): the fields through
// DecimalFormat, then RefResult = dBWanted + D(DistGiven, RefGiven) - D(DistWanted,
// RefWanted); RefResult is emptied when any field fails.
RefOutcome RefCalcButtonClick(RefFields &fields, const NumberFormat &fmt);

// RefGivenChange, shared by the five fields: the result goes, the fields are checked.
std::array<bool, RefFieldCount> RefGivenChange(RefFields &fields, const NumberFormat &fmt);

} // namespace aurelix
