#pragma once
// Room acoustic data without the window: room types, standard rooms, the absorption area
// from the dimensions, the directivity check, the placement picture and the field colour
// rules. The window's change handlers are thin calls onto these.

#include "core/NumberFormat.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace aurelix {

constexpr int RumTypCount = 7;
enum RumTyp {
    RumTypStandard = 0,
    RumTypKraftigtDampat = 1,
    RumTypDampat = 2,
    RumTypNormalt = 3,
    RumTypHart = 4,
    RumTypMycketHart = 5,
    RumTypEget = 6,
};
// "Standard", "Kraftigt dämpat", "Dämpat", "Normalt", "Hårt", "Mycket hårt", "Eget"
extern const std::array<const char *, RumTypCount> RumTypCaptions;
// Caption for an item index; empty for -1 or anything out of range.
std::string RumTypCaption(int type);

// The mean alpha text of the room types 1..5 ("0,40" .. "0,05") through DecimalFormat;
// nothing for "Standard", "Eget" and indexes out of range.
std::optional<std::string> RoomTypeAlpha(int type, const NumberFormat &fmt);

struct StandardRoom {
    const char *caption; // "Bar " keeps its trailing blank
    const char *sabine;
};
constexpr int StandardRumCount = 10;
extern const std::array<StandardRoom, StandardRumCount> StandardRooms;

constexpr int FilterCount = 3; // "dB(A)", "dB(B)", "dB(C)"
constexpr int SystemCount = 2; // "Tilluft", "Frånluft"
extern const std::array<const char *, SystemCount> SystemCaptions;

// The room fields whose texts the room type and dimension rules change.
struct RoomAcousticTexts {
    int RumTyp = RumTypNormalt;
    std::string Langd, Bredd, Hojd, Absorption, Sabine, StandardRum, Utrymme;
};

// What LangdChange does to Sabine.
struct SabineUpdate {
    enum Kind { Unchanged, Set, Cleared } kind = Unchanged;
    std::string text;          // the new text when kind == Set
    bool roomTypeBlue = false; // the area was computed: the room type is no longer marked
};
// LangdChange steps 2-4: with all four texts present, RoundHalfEven of alpha times the
// inner surface (each text through DecimalFormat first); an empty text clears the area
// unless the type is "Standard"; a text that does not convert, or values too large for an
// area, clear it for every type. Never throws.
SabineUpdate SabineFromDimensions(std::string_view langd, std::string_view bredd,
                                  std::string_view hojd, std::string_view absorption, int rumTyp,
                                  const NumberFormat &fmt);
// Applies SabineFromDimensions to the texts (LangdChange's effect on texts). Returns the update.
SabineUpdate LangdChange(RoomAcousticTexts &room, const NumberFormat &fmt);

// RumTypRadioGroupClick's effect on the texts, in the handler's order: clears StandardRum
// (other types) or Sabine ("Standard"), then sets or clears Absorption; a changed Absorption
// runs LangdChange. Returns true when the standard-room list should drop down ("Standard"
// chosen and no standard room yet).
bool ApplyRoomType(RoomAcousticTexts &room, int type, const NumberFormat &fmt);

// StandardRumClick: Sabine from the table; Utrymme becomes "*" + caption when it is empty
// or contains a "*". Out-of-range indexes change nothing.
void StandardRumClick(RoomAcousticTexts &room, int index);

// Field states that follow from the room type.
bool SabineEditable(int rumTyp);     // only "Eget"
bool AbsorptionEditable(int rumTyp); // "Standard" and "Eget"
bool StandardRumEnabled(int rumTyp); // only "Standard"

// Colour rules: true means red.
bool EmptyOrZero(std::string_view text); // empty or exactly "0"
// Langd under LangdChange: red when empty or "0" unless the type is "Standard" or "Eget".
bool LangdMarked(std::string_view langd, int rumTyp);
// Bredd and Hojd after a room type click: marked for the types 1..5 only; while typing
// (BreddChange/HojdChange) use EmptyOrZero for every type.
bool DimensionMarkedByRoomType(std::string_view text, int rumTyp);
// SabineChange: red when editable and empty or "0".
bool SabineMarked(std::string_view sabine, int rumTyp);

// QChange: "1", "2", "4" or "8" as a whole number is valid; anything else is cleared.
bool QValid(std::string_view q);
// The Q text after QChange: unchanged when valid, empty otherwise.
std::string QChecked(std::string_view q);

// placementPictureMouseDown: the Q of the first marker rectangle (order 8, 4, 2, 1, bounds
// inclusive) that holds the point; 0 when none does.
int PlacementHit(int x, int y);

// The weighting-filter label text for the filter's item ("dB(A)" ..), as FilterClick sets it.
std::string FilterCaption(int filter);

// VCL radio group: an assigned ItemIndex below -1 becomes -1, at or past count count-1.
int ClampRadioIndex(int index, int count);

// A spin edit's value from its text: the whole number, or the minimum when the text is not
// one (the text itself stays as it is).
int SpinEditValue(std::string_view text, int minValue);
constexpr int MaxLjudLevelMin = 20, MaxLjudLevelMax = 90;
constexpr int DistansMin = 0, DistansMax = 1000;
constexpr int AntalDonMin = 1, AntalDonMax = 100;

} // namespace aurelix
