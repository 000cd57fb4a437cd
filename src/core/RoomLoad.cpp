#include "core/RoomLoad.h"

#include "core/FanSound.h"
#include "core/RoomAcoustics.h"

namespace aurelix {

TRoomData LoadRoomFields(const TRoomData &stored, int system) {
    TRoomData room = stored;
    LoadRoomFieldsInPlace(room, system);
    return room;
}

void LoadRoomFieldsInPlace(TRoomData &room, int system) {
    // The room type's rules run first; the stored Absorption, StandardRum and Sabine texts
    // are filled in after them, so the texts stay exactly as stored.
    room.RumTypRadioGroup = ClampRadioIndex(room.RumTypRadioGroup, RumTypCount);
    room.Filter = ClampRadioIndex(room.Filter, FilterCount);
    if (!QValid(room.Q))
        room.Q.clear();
    // A supply system's rooms always have supply terminals, an exhaust system's exhaust ones.
    if (system == 0)
        room.Tilluftdon = true;
    else if (system == 1)
        room.Franluftdon = true;
}

TGeneralData LoadGeneralFields(const TGeneralData &stored, const NumberFormat &fmt) {
    TGeneralData g = stored;
    g.System = ClampRadioIndex(stored.System, SystemCount);
    g.FanRadioGroup = ClampRadioIndex(stored.FanRadioGroup, FanKindCount);
    g.Luftflow = DecimalFormat(stored.Luftflow, fmt);
    g.Varvtal = DecimalFormat(stored.Varvtal, fmt);
    g.Tryck = DecimalFormat(stored.Tryck, fmt);
    g.LwTot = DecimalFormat(stored.LwTot, fmt);
    return g;
}

} // namespace aurelix
