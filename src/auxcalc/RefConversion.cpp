/*
 * Moves a catalogue sound level to the real room: each room gets a term from its distance and
 * absorption area, and the result is the catalogue level plus the real term minus the catalogue
 * term. Fields are normalized and checked first, and any failing field leaves the result empty.
 */
#include "auxcalc/RefConversion.h"

#include "auxcalc/CellNumbers.h"
#include "core/Decibel.h"

#include <cmath>
#include <numbers>

namespace aurelix {

namespace {

// The order matches the enum values, which serve as indexes into the red and value arrays.
constexpr RefField AllFields[RefFieldCount] = {RefField::RefGiven, RefField::RefWanted,
                                               RefField::DistGiven, RefField::DistWanted,
                                               RefField::dBWanted};

bool IsDistance(RefField f) {
    return f == RefField::DistGiven || f == RefField::DistWanted;
}

bool FieldValid(RefField f, const std::string &text, const NumberFormat &fmt, long double &v) {
    if (IsDistance(f))
        return ReadDecimalCell(text, fmt, v) && v > 0;
    // Areas and the level must be whole numbers above 0.
    int whole = 0;
    if (!ReadWholeCell(text, whole) || whole <= 0)
        return false;
    v = whole;
    return true;
}

} // namespace

std::string &RefFields::text(RefField field) {
    // The object is non-const here, so casting away const from the shared switch is well defined.
    return const_cast<std::string &>(static_cast<const RefFields *>(this)->text(field));
}

const std::string &RefFields::text(RefField field) const {
    switch (field) {
    case RefField::RefGiven:
        return RefGiven;
    case RefField::RefWanted:
        return RefWanted;
    case RefField::DistGiven:
        return DistGiven;
    case RefField::DistWanted:
        return DistWanted;
    case RefField::dBWanted:
        break;
    }
    return dBWanted;
}

long long RefLevelTerm(long double distance, long double area) {
    if (!(distance > 0) || !(area > 0))
        throw MathError("avstånd och area måste vara större än 0");
    const long double r2 = distance * distance;
    // Example: r 1 m and A 10 m2 give 0.0796 + 0.4 = 0.480, about -3.2 dB, so the term is -3.
    return RoundHalfEven(PowerToLevel(1 / (4 * std::numbers::pi_v<long double> * r2) + 4 / area));
}

std::array<bool, RefFieldCount> KontrolleraRefEdit(const RefFields &fields,
                                                   const NumberFormat &fmt) {
    std::array<bool, RefFieldCount> red{};
    bool allEmpty = true;
    // A wholly empty form shows no red. Otherwise each field is judged alone, so an empty field is
    // red.
    for (RefField f : AllFields)
        allEmpty = allEmpty && IsBlank(fields.text(f));
    if (allEmpty)
        return red;
    for (RefField f : AllFields) {
        long double v = 0;
        red[static_cast<int>(f)] = !FieldValid(f, fields.text(f), fmt, v);
    }
    return red;
}

RefOutcome RefCalcButtonClick(RefFields &fields, const NumberFormat &fmt) {
    RefOutcome out;
    fields.RefResult.clear();
    for (RefField f : AllFields)
        fields.text(f) = DecimalFormat(fields.text(f), fmt);
    out.red = KontrolleraRefEdit(fields, fmt);
    long double v[RefFieldCount] = {};
    for (RefField f : AllFields) {
        if (!FieldValid(f, fields.text(f), fmt, v[static_cast<int>(f)]))
            return out;
    }
    auto at = [&](RefField f) { return v[static_cast<int>(f)]; };
    // A distance so small or large that its term has no value is marked.
    long long terms[2] = {};
    const RefField distances[2] = {RefField::DistGiven, RefField::DistWanted};
    const RefField areas[2] = {RefField::RefGiven, RefField::RefWanted};
    for (int k = 0; k < 2; ++k) {
        try {
            terms[k] = RefLevelTerm(at(distances[k]), at(areas[k]));
        } catch (const MathError &) {
            // A term without a value is blamed on that room's distance.
            out.red[static_cast<int>(distances[k])] = true;
        }
    }
    if (out.red[static_cast<int>(RefField::DistGiven)] ||
        out.red[static_cast<int>(RefField::DistWanted)])
        return out;
    // dBWanted passed as a whole number, so the cast loses nothing. With the real room at r 1 m, A
    // 10 (term -3) and the catalogue at r 2 m, A 20 (term -7), a level of 60 gives 60 - 3 + 7 =
    // 64.
    fields.RefResult =
        IntToText(static_cast<long long>(at(RefField::dBWanted)) + terms[0] - terms[1]);
    out.ok = true;
    return out;
}

std::array<bool, RefFieldCount> RefGivenChange(RefFields &fields, const NumberFormat &fmt) {
    fields.RefResult.clear();
    return KontrolleraRefEdit(fields, fmt);
}

} // namespace aurelix
