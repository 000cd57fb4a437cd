#include "core/InputChecks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {
using Names = std::vector<std::string>;

TRoomData completeRoom() {
    TRoomData r;
    r.RumsNrNamn = "101";
    r.Q = "2";
    r.RumTypRadioGroup = 3;
    r.Filter = 0;
    r.DonLw = "30";
    r.DonFlode = "50";
    r.KorrDampn = {"2", "3", "5", "8", "10", "10", "9", "8"};
    return r; // KorrFaktor empty: fine under dB(A); Sabine empty: not checked
}

TGeneralData completeGeneral() {
    return support::ExampleGeneral();
}
} // namespace

TEST(InputChecks, RoomItemsInOrder) {
    EXPECT_EQ(MissingRoomInputs(completeRoom()), Names{});
    EXPECT_EQ(MissingRoomInputs(TRoomData{}),
              (Names{"RumsNrNamn", "Q", "RumTypRadioGroup", "DonLw", "DonFlode", "KorrDampn"}));

    TRoomData r = completeRoom();
    r.Filter = 1; // dB(B): the correction row becomes required
    EXPECT_EQ(MissingRoomInputs(r), Names{"KorrFaktor"});
    for (int col = 1; col <= 8; ++col)
        EXPECT_TRUE(KorrektionCellMarked(r, col, 2));
    r.Filter = 0;
    EXPECT_FALSE(KorrektionCellMarked(r, 1, 2));

    r.DonFlode.clear(); // only the flow cell is red
    r.KorrDampn[7].clear();
    EXPECT_EQ(MissingRoomInputs(r), (Names{"DonFlode", "KorrDampn"}));
    EXPECT_FALSE(DonDataCellMarked(r, 2, 2));
    EXPECT_TRUE(DonDataCellMarked(r, 3, 2));
    EXPECT_TRUE(KorrektionCellMarked(r, 8, 1));
    EXPECT_FALSE(KorrektionCellMarked(r, 7, 1));
}

TEST(InputChecks, NumberTextsThatDoNotConvert) {
    struct Case {
        const char *text;
        bool decimalOnComma, decimalOnPoint, whole;
    };
    // Empty is missing, not unreadable; a foreign separator is mended on leaving the field.
    const Case cases[] = {
        {"", false, false, false},   {"5", false, false, false},    {"4,5", false, false, true},
        {"4.5", false, false, true}, {"abc", true, true, true},     {"4m", true, true, true},
        {"-3", false, false, false}, {"1,000,5", true, true, true}, {" 7 ", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalTextUnreadable(c.text, NumberFormat::comma()), c.decimalOnComma);
        EXPECT_EQ(DecimalTextUnreadable(c.text, NumberFormat::point()), c.decimalOnPoint);
        EXPECT_EQ(WholeTextUnreadable(c.text), c.whole);
    }
}

TEST(InputChecks, GeneralItemsInOrder) {
    EXPECT_EQ(MissingGeneralInputs(completeGeneral()), Names{});
    TGeneralData g = completeGeneral();
    g.FlaktDataGrid[4].clear(); // fails with "Katalogdata" although LwTot holds text
    EXPECT_EQ(MissingGeneralInputs(g), Names{"FlaktDataGrid"});
    g.FanRadioGroup = 1; // an estimate: the spectrum is ignored, the pressure counts
    EXPECT_EQ(MissingGeneralInputs(g), Names{"Tryck"});
    g.Tryck = "500";
    EXPECT_EQ(MissingGeneralInputs(g), Names{});
    g.Luftflow.clear(); // LwTot needs the flow as well
    EXPECT_EQ(MissingGeneralInputs(g), (Names{"Luftflow", "LwTot"}));
    EXPECT_EQ(MissingGeneralInputs(TGeneralData{}),
              (Names{"System", "LjudKanalSystem", "Luftflow", "LwTot", "Tryck"}));
}
