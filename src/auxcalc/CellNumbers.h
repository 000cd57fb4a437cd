#pragma once
// Numbers in the cells and fields of the side calculations. A text typed with either decimal
// separator reads the same, as it would after leaving the cell (DecimalFormat), so a
// calculation started with Enter in a cell still being edited sees the right value.

#include "core/NumberFormat.h"

#include <cmath>
#include <string>
#include <string_view>

namespace aurelix {

inline bool ReadDecimalCell(std::string_view text, const NumberFormat &fmt, long double &out) {
    long double v = 0;
    if (!TryToDecimal(DecimalFormat(text, fmt), fmt, v) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

inline bool ReadWholeCell(std::string_view text, int &out) {
    return TryToInteger(text, out);
}

// Whether the text is empty once blanks are left out.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace aurelix
