#pragma once
// The panel "Räkna om Rw för ny area": an element's Rw moved from one area (or duct
// diameter) to another, RwNy = RwBef + 10 lg(AreaNy / AreaBef). The panel holds the field
// texts as the edits show them; the window copies a typed text in, runs the handler and
// shows the fields and their colours again.

#include "core/NumberFormat.h"

#include <optional>
#include <string>

namespace aurelix {

extern const char *const RwNyPrompt; // "Beräkna", the result field before a calculation

enum class RwAreaField { DiamBef, DiamNy, AreaBef, AreaNy, RwBef };

struct RwAreaFields {
    std::string DiamBef, DiamNy; // diameter, mm
    std::string AreaBef, AreaNy; // area, m2
    std::string RwBef;
    std::string RwNy = RwNyPrompt; // read-only result
};

// A duct of `diameterText` millimetres as the area text the panel writes: two significant
// digits, four decimals, the machine's separator (160 -> "0,0200", 315 -> "0,0780"). Empty
// when the diameter is no number, not above 0, or so small the area shows as 0,0000.
std::optional<std::string> DiameterToAreaText(const std::string &diameterText,
                                              const NumberFormat &fmt);

class RwAreaPanel {
  public:
    explicit RwAreaPanel(NumberFormat fmt) : fmt_(fmt) {}

    RwAreaFields fields;

    // Red backgrounds: AreaBef, AreaNy and RwBef after KontrolleraRwEdit, a diameter that
    // gave no area after its change.
    bool isRed(RwAreaField field) const;
    // RwNy is drawn on red: the shown result is negative.
    bool RwNyNegative() const { return negative_; }

    // Each of the two areas is red unless it holds a number above 0, RwBef unless it holds
    // a number other than 0; when all three are empty none is red.
    void KontrolleraRwEdit();
    // The click on RwNy (and Enter in AreaBef, AreaNy, RwBef). Returns whether RwNy shows a
    // result.
    bool RwNyClick();
    // AreaBefChange, shared by AreaBef, AreaNy and RwBef: RwNy back to "Beräkna", the check;
    // a user typing in an area clears that area's diameter.
    void AreaBefChange(RwAreaField changed, bool userTyping);
    // DiamBefChange, DiamNyChange: a diameter writes its area (not as a user edit, so the
    // diameter stays) and runs the area's change rules.
    void DiamBefChange() { diameterChange(RwAreaField::DiamBef); }
    void DiamNyChange() { diameterChange(RwAreaField::DiamNy); }
    // AreaBefExit, AreaNyExit, RwBefExit: the field through DecimalFormat.
    void FieldExit(RwAreaField field);

  private:
    void diameterChange(RwAreaField diam);
    std::string &text(RwAreaField field);

    NumberFormat fmt_;
    bool red_[5] = {false, false, false, false, false};
    bool negative_ = false;
};

} // namespace aurelix
