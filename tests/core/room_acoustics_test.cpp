/*
 * Tests the room-acoustics helpers that derive and mark room fields. SabineFromDimensions turns
 * length, width, height and an absorption factor into a rounded Sabine area, and says whether it
 * set, cleared or left the area. ApplyRoomType and StandardRumClick update a RoomAcousticTexts in
 * place as the room type or standard room changes. The rest covers field marks, placement hits, Q
 * texts, radio index clamping and spin values.
 */
#include "core/RoomAcoustics.h"

#include <gtest/gtest.h>

using namespace aurelix;

// The area is alpha times the surface 2(LB + LH + BH). For 5, 4 and 3 that gives 0.15 × 94 = 14.1,
// shown as 14. An unreadable or empty length clears the area, while an empty alpha leaves it
// unchanged.
TEST(RoomAcoustics, SabineFromDimensions) {
    struct Case {
        NumberFormat fmt;
        const char *l, *b, *h, *alpha;
        int type;
        SabineUpdate::Kind kind;
        const char *sabine;
    } cases[] = {
        {NumberFormat::comma(), "5", "4", "3", "0,15", RumTypNormalt, SabineUpdate::Set, "14"},
        {NumberFormat::point(), "5", "4", "3", "0,15", RumTypNormalt, SabineUpdate::Set, "14"},
        // 0.25 x 10 = 2.5 exactly: ties go to the even number.
        {NumberFormat::comma(), "1", "1", "2", "0.25", RumTypDampat, SabineUpdate::Set, "2"},
        // Width 0: alpha x 2 L H remains.
        {NumberFormat::comma(), "5", "0", "3", "0,10", RumTypHart, SabineUpdate::Set, "3"},
        {NumberFormat::comma(), "4m", "4", "3", "0,15", RumTypNormalt, SabineUpdate::Cleared, ""},
        {NumberFormat::comma(), "4m", "4", "3", "0,15", RumTypStandard, SabineUpdate::Cleared, ""},
        {NumberFormat::comma(), "", "4", "3", "0,15", RumTypNormalt, SabineUpdate::Cleared, ""},
        {NumberFormat::comma(), "5", "4", "3", "", RumTypStandard, SabineUpdate::Unchanged, ""},
        // A length typed as 1e19 converts, but the area has no whole-number text: no area,
        // and no error out of the change handler.
        {NumberFormat::comma(), "1e19", "1", "1", "0,40", RumTypKraftigtDampat,
         SabineUpdate::Cleared, ""},
    };
    for (const auto &c : cases) {
        SabineUpdate u = SabineFromDimensions(c.l, c.b, c.h, c.alpha, c.type, c.fmt);
        EXPECT_EQ(u.kind, c.kind) << c.l << " " << c.alpha;
        EXPECT_EQ(u.text, c.sabine) << c.l << " " << c.alpha;
        // The room type is marked blue exactly when the area was set.
        EXPECT_EQ(u.roomTypeBlue, c.kind == SabineUpdate::Set);
    }
}

TEST(RoomAcoustics, RoomTypeRules) {
    // The type's alpha comes out in the chosen separator. Standard and Eget yield nothing.
    EXPECT_EQ(*RoomTypeAlpha(RumTypHart, NumberFormat::comma()), "0,10");
    EXPECT_EQ(*RoomTypeAlpha(RumTypHart, NumberFormat::point()), "0.10");
    EXPECT_FALSE(RoomTypeAlpha(RumTypStandard, NumberFormat::comma()));
    EXPECT_FALSE(RoomTypeAlpha(RumTypEget, NumberFormat::comma()));

    RoomAcousticTexts room{RumTypEget, "5", "4", "3", "", "77", "", ""};
    // "Normalt" writes its alpha, which recomputes the area.
    EXPECT_FALSE(ApplyRoomType(room, RumTypNormalt, NumberFormat::point()));
    EXPECT_EQ(room.Absorption, "0.15");
    EXPECT_EQ(room.Sabine, "14");
    // "Standard" clears area and alpha and asks for the standard-room list.
    EXPECT_TRUE(ApplyRoomType(room, RumTypStandard, NumberFormat::point()));
    EXPECT_EQ(room.Absorption, "");
    EXPECT_EQ(room.Sabine, "");
    // A click writes the listed area and a room name with a leading *: index 4 gives 50 and index
    // 9 gives 200.
    StandardRumClick(room, 4);
    EXPECT_EQ(room.Sabine, "50");
    EXPECT_EQ(room.Utrymme, "*Bar ");
    StandardRumClick(room, 9);
    EXPECT_EQ(room.Sabine, "200");
    EXPECT_EQ(room.Utrymme, "*Kyrksal");
    room.Utrymme = "Matsal";
    StandardRumClick(room, 0);
    EXPECT_EQ(room.Utrymme, "Matsal"); // typed by the user: left alone
    // Another type clears the standard room; "Eget" empties alpha and so the area.
    room.StandardRum = "Kontor";
    ApplyRoomType(room, RumTypKraftigtDampat, NumberFormat::comma());
    EXPECT_EQ(room.StandardRum, "");
    EXPECT_EQ(room.Sabine, "38"); // 0.40 x 94 = 37.6
    ApplyRoomType(room, RumTypEget, NumberFormat::comma());
    EXPECT_EQ(room.Absorption, "");
    EXPECT_EQ(room.Sabine, "");
    // Under Eget the area is editable and an empty area is marked. Under Normalt an empty area is
    // not marked.
    EXPECT_TRUE(SabineEditable(RumTypEget));
    EXPECT_TRUE(SabineMarked("", RumTypEget));
    EXPECT_FALSE(SabineMarked("", RumTypNormalt));
}

TEST(RoomAcoustics, FieldMarks) {
    // A length of exactly "0" is marked for Hart but not for Eget.
    EXPECT_TRUE(LangdMarked("0", RumTypHart));
    EXPECT_FALSE(LangdMarked("0", RumTypEget));
    EXPECT_FALSE(LangdMarked("0,0", RumTypHart)); // only the exact text "0"
    // An empty dimension is marked for Normalt but not for Standard.
    EXPECT_TRUE(DimensionMarkedByRoomType("", RumTypNormalt));
    EXPECT_FALSE(DimensionMarkedByRoomType("", RumTypStandard));
}

TEST(RoomAcoustics, PlacementAndDirectivity) {
    // PlacementHit maps a point to one of 0, 1, 2, 4 and 8, and each checked point yields a
    // different value.
    EXPECT_EQ(PlacementHit(45, 25), 8);
    EXPECT_EQ(PlacementHit(12, 10), 4);
    EXPECT_EQ(PlacementHit(64, 0), 2);
    EXPECT_EQ(PlacementHit(76, 47), 1);
    EXPECT_EQ(PlacementHit(0, 64), 0);
    // QChecked returns the text unchanged only for these Q texts. Any other text, such as "3",
    // "2,0" or "16", gives an empty text.
    for (const char *q : {"1", "2", "4", "8", "+8"})
        EXPECT_EQ(QChecked(q), q);
    for (const char *q : {"3", "", "2,0", "x", "16"})
        EXPECT_EQ(QChecked(q), "") << q;
}

TEST(RoomAcoustics, RadioIndexClampAndSpinValue) {
    // A negative index always becomes -1, and one past the end is capped at count - 1, so 9 of 7
    // gives 6.
    EXPECT_EQ(ClampRadioIndex(-5, 7), -1);
    EXPECT_EQ(ClampRadioIndex(-1, 7), -1);
    EXPECT_EQ(ClampRadioIndex(9, 7), 6);
    EXPECT_EQ(ClampRadioIndex(2, 3), 2);
    // A text that is not a whole number falls back to the given default.
    EXPECT_EQ(SpinEditValue("35", 20), 35);
    EXPECT_EQ(SpinEditValue("abc", 20), 20);
}
