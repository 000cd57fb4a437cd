#pragma once
// What the window shows after a stored record is loaded: every rule that the window's
// change handlers apply while a stored record fills the fields, in one place, so the window
// and aurelix-cli show the same values.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"

namespace aurelix {

// A stored room as shown under the general System (already clamped): radio indexes clamped
// as a radio group clamps them; the room type's rules leave the stored Absorption,
// StandardRum and Sabine texts; an invalid Q is cleared; under "Tilluft" Tilluftdon and
// under "Frånluft" Franluftdon are ticked again.
TRoomData LoadRoomFields(const TRoomData &stored, int system);
// The same rules applied to a room in place (a run over many rooms copies nothing).
void LoadRoomFieldsInPlace(TRoomData &room, int system);

// The stored general record as shown: System and FanRadioGroup clamped; Luftflow, Varvtal,
// Tryck and LwTot through DecimalFormat; the fan choice does not re-estimate the stored
// LwTot and spectrum.
TGeneralData LoadGeneralFields(const TGeneralData &stored, const NumberFormat &fmt);

} // namespace aurelix
