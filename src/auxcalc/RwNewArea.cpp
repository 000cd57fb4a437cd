/*
 * Works out a new Rw when an element moves from one area to another, and turns a duct diameter in
 * millimetres into an area text. The field texts live in `fields`, and `red_` and `negative_` hold
 * the colours the window draws. Each change handler puts RwNy back to the prompt and re-runs the
 * check. RwNyClick normalises the inputs, then computes, then checks again. A diameter change
 * writes its area and then follows the same rules as an area change, except that the diameter is
 * kept.
 */
#include "auxcalc/RwNewArea.h"

#include "auxcalc/CellNumbers.h"
#include "core/Decibel.h"

#include <cmath>
#include <numbers>

namespace aurelix {

const char *const RwNyPrompt = "Beräkna";

namespace {

int Index(RwAreaField f) {
    return static_cast<int>(f);
}

bool PositiveNumber(const std::string &text, const NumberFormat &fmt, long double &v) {
    return ReadDecimalCell(text, fmt, v) && v > 0;
}

} // namespace

std::optional<std::string> DiameterToAreaText(const std::string &diameterText,
                                              const NumberFormat &fmt) {
    long double d = 0;
    if (!PositiveNumber(diameterText, fmt, d))
        return std::nullopt;
    // The diameter goes from mm to m before πd²/4: 160 mm gives 0.16 m and π·0.0256/4 ≈ 0.020106
    // m2.
    const long double area = std::numbers::pi_v<long double> * (d / 1000) * (d / 1000) / 4;
    // Beyond this the text would be no area anyone means, and no whole number holds it.
    if (!(area > 0) || area >= 1.0e12L)
        return std::nullopt;
    // One step of the second significant digit: for 0.020106, floor(log10) is -2, so the unit is
    // 0.001 and the area rounds to 20 units, 0.020.
    const long double unit = std::pow(10.0L, std::floor(std::log10(area)) - 1);
    const long double twoDigits = std::round(area / unit) * unit;
    // Whole ten-thousandths, so the text always has four decimals: 0.020 gives 200. A 1 mm duct
    // (about 7.9e-7 m2) rounds to 0 and is refused.
    const long long tenThousandths = std::llround(twoDigits * 10000);
    if (tenThousandths <= 0)
        return std::nullopt;
    // 200 % 10000 is "200", padded to "0200"; 200 / 10000 gives the "0" before the separator.
    std::string frac = std::to_string(tenThousandths % 10000);
    frac.insert(0, 4 - frac.size(), '0');
    return std::to_string(tenThousandths / 10000) + fmt.decimalSeparator + frac;
}

// The RwBef case falls out of the switch to the final return, so every enumerator gets a
// reference. RwNy has no enumerator and is never reached here.
std::string &RwAreaPanel::text(RwAreaField field) {
    switch (field) {
    case RwAreaField::DiamBef:
        return fields.DiamBef;
    case RwAreaField::DiamNy:
        return fields.DiamNy;
    case RwAreaField::AreaBef:
        return fields.AreaBef;
    case RwAreaField::AreaNy:
        return fields.AreaNy;
    case RwAreaField::RwBef:
        break;
    }
    return fields.RwBef;
}

// The enum's value indexes the five flags, in declaration order.
bool RwAreaPanel::isRed(RwAreaField field) const {
    return red_[Index(field)];
}

// `v` only receives the parsed value; only the pass or fail of each read matters. RwBef's zero
// test compares the text with "0", not the value read.
void RwAreaPanel::KontrolleraRwEdit() {
    long double v = 0;
    const bool allEmpty =
        IsBlank(fields.AreaBef) && IsBlank(fields.AreaNy) && IsBlank(fields.RwBef);
    red_[Index(RwAreaField::AreaBef)] = !allEmpty && !PositiveNumber(fields.AreaBef, fmt_, v);
    red_[Index(RwAreaField::AreaNy)] = !allEmpty && !PositiveNumber(fields.AreaNy, fmt_, v);
    red_[Index(RwAreaField::RwBef)] =
        !allEmpty && (!ReadDecimalCell(fields.RwBef, fmt_, v) || fields.RwBef == "0");
}

// FieldExit rewrites the texts, so the second check marks the fields as they finally stand.
bool RwAreaPanel::RwNyClick() {
    KontrolleraRwEdit();
    FieldExit(RwAreaField::AreaBef);
    FieldExit(RwAreaField::AreaNy);
    FieldExit(RwAreaField::RwBef);
    long double before = 0, after = 0, rw = 0;
    bool shown = false;
    if (PositiveNumber(fields.AreaBef, fmt_, before) &&
        PositiveNumber(fields.AreaNy, fmt_, after) && ReadDecimalCell(fields.RwBef, fmt_, rw)) {
        // For example, RwBef 30, AreaBef 0,02 and AreaNy 0,08 give 30 + 10·lg 4 ≈ 36.02, shown as
        // 36.
        const long double rwNy = rw + 10 * std::log10(after / before);
        // An infinite or huge value cannot become a long long. RwNy then keeps its text and the
        // click reports no result.
        if (std::isfinite(rwNy) && std::fabs(rwNy) < 1.0e15L) {
            const long long r = RoundHalfEven(rwNy);
            fields.RwNy = IntToText(r);
            negative_ = r < 0;
            shown = true;
        }
    }
    KontrolleraRwEdit();
    return shown;
}

// Any input change makes an old result stale. userTyping is false when a diameter wrote the area,
// so that diameter is not erased.
void RwAreaPanel::AreaBefChange(RwAreaField changed, bool userTyping) {
    fields.RwNy = RwNyPrompt;
    negative_ = false;
    KontrolleraRwEdit();
    if (!userTyping)
        return;
    if (changed == RwAreaField::AreaBef) {
        fields.DiamBef.clear();
        red_[Index(RwAreaField::DiamBef)] = false;
    } else if (changed == RwAreaField::AreaNy) {
        fields.DiamNy.clear();
        red_[Index(RwAreaField::DiamNy)] = false;
    }
}

void RwAreaPanel::diameterChange(RwAreaField diam) {
    const RwAreaField area =
        diam == RwAreaField::DiamBef ? RwAreaField::AreaBef : RwAreaField::AreaNy;
    // A blank diameter is never red, and it leaves its area untouched.
    red_[Index(diam)] = false;
    if (IsBlank(text(diam)))
        return;
    const auto areaText = DiameterToAreaText(text(diam), fmt_);
    if (!areaText) {
        // No area from it: the area stays as it was and the diameter shows why.
        red_[Index(diam)] = true;
        return;
    }
    text(area) = *areaText;
    AreaBefChange(area, false);
}

void RwAreaPanel::FieldExit(RwAreaField field) {
    text(field) = DecimalFormat(text(field), fmt_);
}

} // namespace aurelix
