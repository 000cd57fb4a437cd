/*
 * Implements the room-acoustic rules the window's handlers call: caption and alpha tables per room
 * type, the absorption area from the four dimension texts, and the field-colour, Q and placement
 * checks. ApplyRoomType is the entry point that chains others. It sets the type and clears
 * StandardRum or Sabine. It then goes through setAbsorption, which calls LangdChange only when
 * Absorption really changes, and LangdChange writes SabineFromDimensions' result into Sabine. All
 * rules work on the texts of RoomAcousticTexts; only the area converts them to numbers.
 */
#include "core/RoomAcoustics.h"

#include "core/Decibel.h"

#include <algorithm>

namespace aurelix {

const std::array<const char *, RumTypCount> RumTypCaptions = {
    "Standard", "Kraftigt dämpat", "Dämpat", "Normalt", "Hårt", "Mycket hårt", "Eget"};

// The Sabine values stay texts so StandardRumClick can copy them into the field unchanged.
const std::array<StandardRoom, StandardRumCount> StandardRooms = {{
    {"Kontor", "10"},
    {"Bostad", "10"},
    {"Vårdrum", "10"},
    {"Mindre hörsal", "50"},
    {"Bar ", "50"},
    {"Restaurant", "50"},
    {"Foaje", "50"},
    {"Större samlingssal", "200"},
    {"Konsertsal", "200"},
    {"Kyrksal", "200"},
}};

const std::array<const char *, SystemCount> SystemCaptions = {"Tilluft", "Frånluft"};

std::string RumTypCaption(int type) {
    if (type < 0 || type >= RumTypCount)
        return {};
    return RumTypCaptions[type];
}

std::optional<std::string> RoomTypeAlpha(int type, const NumberFormat &fmt) {
    static const char *const alpha[] = {"0,40", "0,25", "0,15", "0,10", "0,05"};
    if (type < RumTypKraftigtDampat || type > RumTypMycketHart)
        return std::nullopt;
    // Indexed by type - 1, so the range check keeps the index within 0..4: type 3 ("Normalt")
    // gives "0,10" through DecimalFormat.
    return DecimalFormat(alpha[type - 1], fmt);
}

SabineUpdate SabineFromDimensions(std::string_view langd, std::string_view bredd,
                                  std::string_view hojd, std::string_view absorption, int rumTyp,
                                  const NumberFormat &fmt) {
    SabineUpdate u;
    if (langd.empty() || bredd.empty() || hojd.empty() || absorption.empty()) {
        // A missing text leaves a "Standard" room's Sabine alone, since there it comes from the
        // standard-room table; every other type loses its area.
        u.kind = rumTyp == RumTypStandard ? SabineUpdate::Unchanged : SabineUpdate::Cleared;
        return u;
    }
    long double l = 0, b = 0, h = 0, a = 0;
    if (!TryToDecimal(DecimalFormat(langd, fmt), fmt, l) ||
        !TryToDecimal(DecimalFormat(bredd, fmt), fmt, b) ||
        !TryToDecimal(DecimalFormat(hojd, fmt), fmt, h) ||
        !TryToDecimal(DecimalFormat(absorption, fmt), fmt, a)) {
        u.kind = SabineUpdate::Cleared;
        return u;
    }
    // Alpha times the six inner faces of a box: 5 x 4 x 3 with absorption 0,10 gives 0.10 * (40 +
    // 30 + 24) = 9.4, which becomes "9".
    const long double area = a * (l * b * 2 + l * h * 2 + b * h * 2);
    try {
        u.text = IntToText(RoundHalfEven(area));
    } catch (const MathError &) {
        // Dimensions such as 1e19 convert, but no area follows from them: like a text that
        // does not convert, this leaves no area rather than an error out of the field's
        // change handler.
        u.kind = SabineUpdate::Cleared;
        return u;
    }
    u.kind = SabineUpdate::Set;
    u.roomTypeBlue = true;
    return u;
}

SabineUpdate LangdChange(RoomAcousticTexts &room, const NumberFormat &fmt) {
    SabineUpdate u =
        SabineFromDimensions(room.Langd, room.Bredd, room.Hojd, room.Absorption, room.RumTyp, fmt);
    if (u.kind == SabineUpdate::Set)
        room.Sabine = u.text;
    else if (u.kind == SabineUpdate::Cleared)
        room.Sabine.clear();
    return u;
}

namespace {
// An edit's change handler runs only when its text really changes.
void setAbsorption(RoomAcousticTexts &room, std::string text, const NumberFormat &fmt) {
    if (room.Absorption == text)
        return;
    room.Absorption = std::move(text);
    LangdChange(room, fmt);
}
} // namespace

bool ApplyRoomType(RoomAcousticTexts &room, int type, const NumberFormat &fmt) {
    room.RumTyp = type;
    if (type != RumTypStandard)
        room.StandardRum.clear();
    else
        room.Sabine.clear();
    // Sabine is already cleared for "Standard" when setAbsorption empties Absorption, so the
    // LangdChange that follows finds an empty text and leaves Sabine as Unchanged.
    if (type == RumTypStandard) {
        setAbsorption(room, std::string(), fmt);
        // StandardRum is not cleared in this branch, so a standard room chosen earlier keeps the
        // list from dropping down.
        return room.StandardRum.empty();
    }
    if (auto alpha = RoomTypeAlpha(type, fmt))
        setAbsorption(room, *alpha, fmt);
    else if (type == RumTypEget)
        setAbsorption(room, std::string(), fmt);
    // For an index outside 0..6, Absorption is left untouched, but RumTyp and StandardRum have
    // already been changed above.
    return false;
}

void StandardRumClick(RoomAcousticTexts &room, int index) {
    if (index < 0 || index >= StandardRumCount)
        return;
    room.Sabine = StandardRooms[index].sabine;
    // A "*" marks a name taken from the table. A name the user typed without one is kept, while an
    // earlier table name is replaced: "*Kontor" followed by index 4 gives "*Bar ", keeping its
    // blank.
    if (room.Utrymme.empty() || room.Utrymme.find('*') != std::string::npos)
        room.Utrymme = std::string("*") + StandardRooms[index].caption;
}

bool SabineEditable(int rumTyp) {
    return rumTyp == RumTypEget;
}
bool AbsorptionEditable(int rumTyp) {
    return rumTyp == RumTypStandard || rumTyp == RumTypEget;
}
bool StandardRumEnabled(int rumTyp) {
    return rumTyp == RumTypStandard;
}

bool EmptyOrZero(std::string_view text) {
    // Only the exact text "0" counts, so "0,0" is not marked.
    return text.empty() || text == "0";
}

bool LangdMarked(std::string_view langd, int rumTyp) {
    // Unlike DimensionMarkedByRoomType, this also marks Langd for -1 and for out-of-range types.
    if (rumTyp == RumTypStandard || rumTyp == RumTypEget)
        return false;
    return EmptyOrZero(langd);
}

bool DimensionMarkedByRoomType(std::string_view text, int rumTyp) {
    if (rumTyp < RumTypKraftigtDampat || rumTyp > RumTypMycketHart)
        return false;
    return EmptyOrZero(text);
}

bool SabineMarked(std::string_view sabine, int rumTyp) {
    return SabineEditable(rumTyp) && EmptyOrZero(sabine);
}

bool QValid(std::string_view q) {
    int v = 0;
    if (!TryToInteger(q, v))
        return false;
    // A text that TryToInteger rejects is invalid; "3" parses but is not one of the four allowed
    // values.
    return v == 1 || v == 2 || v == 4 || v == 8;
}

std::string QChecked(std::string_view q) {
    return QValid(q) ? std::string(q) : std::string();
}

int PlacementHit(int x, int y) {
    struct Marker {
        int q, x0, x1, y0, y1;
    };
    static const Marker markers[] = {
        {8, 39, 53, 19, 35}, {4, 12, 28, 10, 26}, {2, 46, 64, 0, 17}, {1, 60, 76, 31, 47}};
    // Both bounds are inclusive, so (53, 35) still hits the marker with Q 8.
    for (const auto &m : markers)
        if (x >= m.x0 && x <= m.x1 && y >= m.y0 && y <= m.y1)
            return m.q;
    return 0;
}

std::string FilterCaption(int filter) {
    return FilterText(filter);
}

int ClampRadioIndex(int index, int count) {
    // With count 7: -5 gives -1, 7 or 12 give 6, and 3 stays 3; -1 itself passes through and means
    // no item.
    if (index < -1)
        return -1;
    if (index >= count)
        return count - 1;
    return index;
}

int SpinEditValue(std::string_view text, int minValue) {
    int v = 0;
    // A parsed value is not clamped to the spin edit's bounds; only a text that does not parse
    // falls back to the minimum.
    return TryToInteger(text, v) ? v : minValue;
}

} // namespace aurelix
