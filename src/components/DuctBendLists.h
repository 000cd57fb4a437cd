#pragma once
// The duct and bend lists of the catalogue window: the attenuation of a straight duct of a
// given length for every size of the duct catalogue (ShowDampning) and of N bends for every
// bend of the bend catalogue (VisaBojDampning, KalkBojDampning), plus the side panels' rules
// (run flags of the two information windows) and the dimension search. Both catalogues are
// read afresh on every rebuild.

#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <string>
#include <vector>

namespace aurelix {

struct ListBuild {
    enum Status {
        Built,           // the list holds the new rows
        Missing,         // the catalogue could not be opened: the list is unchanged
        ConversionError, // a catalogue or panel text is no number: the rows built so far stay
        Refused,         // a negative length, or a bend count that is no whole number above 0:
                         // no rows, and the field is marked red
    };
    Status status = Built;
    std::string message; // the message box text for Missing and ConversionError
};

// ShowDampning. Each record of the duct catalogue pairs with itself and every later record
// of its lining group (consecutive records with the same lining): g records give
// g(g+1)/2 rows "A" + "x" + "B". Values: length x (side i + side j), each side's value being
// Dampning, plus IsolDampning when `lined`, truncated toward zero. An empty length counts as
// 0. A catalogue without records leaves one empty data row. A negative length builds no rows
// (it would give negative attenuation, which the room's sum row would subtract).
ListBuild ShowDampning(const std::string &programFolder, const std::string &lengthText, bool lined,
                       const NumberFormat &fmt, TextGrid &kanalGrid);

// KalkBojDampning: one band of N bends, in 32-bit floats and the machine's number format:
// (base + inlet if ticked + outlet if ticked) x N, truncated; "0" when the count is empty.
// Throws ConversionError for a text that is no number.
std::string KalkBojDampning(const std::string &hza1, const std::string &hza2,
                            const std::string &hza3, const std::string &countText, bool inlet,
                            bool outlet, const NumberFormat &fmt);

// VisaBojDampning: one row per bend record: type, free dimension, eight values. A count of
// 0, a negative or a fractional count builds no rows (only whole bends exist).
ListBuild VisaBojDampning(const std::string &programFolder, const std::string &countText,
                          bool inlet, bool outlet, const NumberFormat &fmt, TextGrid &bojGrid);

// The texts of the two information windows.
extern const char *const LengthInfoCaption; // "Aurelix"
extern const char *const LengthInfoText;    // "Ljuddämpning bör inte räknas\n..."
extern const char *const BendInfoCaption;   // "Information - böjar"
extern const std::vector<std::string> BendInfoLines;
extern const char *const BendHint; // "Isolertjocklek min 0,1*b"

// The two side panels with their run flags (each information window is shown once per run).
class DuctBendPanels {
  public:
    DuctBendPanels(std::string programFolder, NumberFormat fmt);
    // Works on grids owned elsewhere (the window's own grids).
    DuctBendPanels(std::string programFolder, NumberFormat fmt, TextGrid &kanal, TextGrid &boj);
    DuctBendPanels(const DuctBendPanels &) = delete;
    DuctBendPanels &operator=(const DuctBendPanels &) = delete;

    TextGrid &KanalGrid() { return kanal_; }
    TextGrid &BojGrid() { return boj_; }

    struct LengthChange {
        bool lengthEmpty = true; // red field, "Sök dim" disabled
        ListBuild build;
        bool fieldRed() const { return lengthEmpty || build.status == ListBuild::Refused; }
        bool showLengthInfo = false; // show IsolerLangdInfo now (modal)
    };
    // LangdKanalChange (also IsolKanalCheckClick): rebuild; the length information comes
    // once per run, the first time the length exceeds 5 m.
    LengthChange LangdKanalChange(const std::string &lengthText, bool lined);

    struct CountChange {
        bool countEmpty = true; // red field
        ListBuild build;
        bool fieldRed() const { return countEmpty || build.status == ListBuild::Refused; }
        bool showBendInfo = false; // show BojIsolerLangdInfo now (modal)
    };
    // BojAntalChange (also the two check boxes and a double click on the window): rebuild;
    // the bend information comes on the first call of the run, whatever its cause.
    CountChange BojAntalChange(const std::string &countText, bool inlet, bool outlet);

  private:
    std::string programFolder_;
    NumberFormat fmt_;
    TextGrid ownKanal_;
    TextGrid ownBoj_;
    TextGrid &kanal_;
    TextGrid &boj_;
    bool lengthInfoShown_ = false;
    bool bendInfoShown_ = false;
};

// The dimension search window (TForm7).
// Items for its lining box: the lining of each duct row that differs from the one before.
std::vector<std::string> SearchLinings(const TextGrid &kanalGrid);

struct DimSearch {
    int row = -1;             // the found data row; -1 when nothing was found
    std::string side1, side2; // the edits' texts afterwards (exchanged when side1 > side2)
    std::string error;        // a side that is no number (both filled)
};
// SearchDimClick: by the filled sides, the first row of that lining whose size matches
// (both empty: any size; one side: the text before or after the first "x"; both: the whole
// size, the smaller number first). Exact text comparisons.
DimSearch SearchDim(const TextGrid &kanalGrid, const std::string &lining, const std::string &side1,
                    const std::string &side2, const NumberFormat &fmt);

} // namespace aurelix
