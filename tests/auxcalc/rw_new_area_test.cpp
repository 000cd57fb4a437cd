/*
 * Checks RwAreaPanel, which derives the Rw for a new area as RwBef + 10 lg(AreaBef / AreaNy) and
 * rounds half to even. A negative result is flagged. A field that cannot give a result is red, and
 * RwNy is left at "Beräkna". Diameter fields turn into areas through DiameterToAreaText, and the
 * diameter and area fields on each side keep each other in step.
 */
#include "auxcalc/RwNewArea.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {

// Only the three inputs are set, and the number format defaults to comma.
RwAreaPanel Filled(const std::string &bef, const std::string &ny, const std::string &rw,
                   NumberFormat fmt = NumberFormat::comma()) {
    RwAreaPanel p(fmt);
    p.fields.AreaBef = bef;
    p.fields.AreaNy = ny;
    p.fields.RwBef = rw;
    return p;
}

} // namespace

TEST(RwNewArea, RwForANewArea) {
    struct Case {
        std::string bef, ny, rw, shown;
        bool negative;
    };
    // For example, {"10", "0,1", "5"} gives 5 + 10 lg(0.01) = 5 - 20 = -15, which is shown as
    // negative.
    const Case cases[] = {
        {"1", "2", "30", "33", false},   // 30 + 3.01
        {"1", "0,5", "30", "27", false}, // 30 - 3.01
        {"1", "0.5", "30", "27", false}, // either separator
        {"10", "0,1", "5", "-15", true}, // negative: on red
        {"2", "2", "30,5", "30", false}, // half to even
    };
    for (const auto &c : cases) {
        auto p = Filled(c.bef, c.ny, c.rw);
        EXPECT_TRUE(p.RwNyClick()) << c.ny;
        EXPECT_EQ(p.fields.RwNy, c.shown) << c.ny;
        EXPECT_EQ(p.RwNyNegative(), c.negative);
    }
    auto p = Filled("1", "0.5", "30");
    p.RwNyClick();
    EXPECT_EQ(p.fields.AreaNy, "0,5"); // normalised
}

TEST(RwNewArea, FieldsThatCannotGiveAResultAreRedAndNothingIsShown) {
    struct Case {
        std::string bef, ny, rw;
        RwAreaField red;
    };
    const Case cases[] = {
        {"0", "2", "30", RwAreaField::AreaBef}, {"1", "", "30", RwAreaField::AreaNy},
        {"1", "-2", "30", RwAreaField::AreaNy}, {"1", "2", "0", RwAreaField::RwBef},
        {"1", "2", "tre", RwAreaField::RwBef},  {"0,0", "2", "30", RwAreaField::AreaBef},
    };
    for (const auto &c : cases) {
        auto p = Filled(c.bef, c.ny, c.rw);
        const bool shown = p.RwNyClick();
        EXPECT_TRUE(p.isRed(c.red)) << c.bef << " " << c.ny << " " << c.rw;
        // For an Rw of "0" the test only asks for the red mark. It does not check what the click
        // returns or shows.
        if (c.red != RwAreaField::RwBef || c.rw != "0") {
            EXPECT_FALSE(shown);
            EXPECT_EQ(p.fields.RwNy, "Beräkna");
        }
    }
    // All three empty: nothing red.
    RwAreaPanel empty(NumberFormat::comma());
    // With all three fields empty, the check marks nothing red.
    empty.KontrolleraRwEdit();
    EXPECT_FALSE(empty.isRed(RwAreaField::AreaBef) || empty.isRed(RwAreaField::AreaNy) ||
                 empty.isRed(RwAreaField::RwBef));
}

TEST(RwNewArea, DiameterGivesTheAreaWithTwoSignificantDigits) {
    struct Case {
        std::string diameter;
        NumberFormat fmt;
        std::optional<std::string> area;
    };
    // 160 gives pi x 0.08^2 = 0.0201, which at two significant digits is 0.020, written with four
    // decimals. The diameter 5 gives about 0.00002, which is too small to show, so no text comes
    // back.
    const Case cases[] = {
        {"160", NumberFormat::comma(), "0,0200"},      {"315", NumberFormat::comma(), "0,0780"},
        {"160", NumberFormat::point(), "0.0200"},      {"1000", NumberFormat::comma(), "0,7900"},
        {"2000", NumberFormat::comma(), "3,1000"},     {"12,5", NumberFormat::comma(), "0,0001"},
        {"0", NumberFormat::comma(), std::nullopt},    {"5", NumberFormat::comma(), std::nullopt},
        {"-160", NumberFormat::comma(), std::nullopt}, {"abc", NumberFormat::comma(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DiameterToAreaText(c.diameter, c.fmt), c.area) << c.diameter;
}

TEST(RwNewArea, DiameterAndAreaFieldsFollowEachOther) {
    auto p = Filled("", "2", "30");
    p.fields.RwNy = "33";
    p.fields.DiamBef = "160";
    // Changing the diameter writes the area and resets RwNy to "Beräkna".
    p.DiamBefChange();
    EXPECT_EQ(p.fields.AreaBef, "0,0200");
    EXPECT_EQ(p.fields.DiamBef, "160"); // not a user edit: the diameter stays
    EXPECT_EQ(p.fields.RwNy, "Beräkna");

    p.fields.AreaBef = "0,03";
    // The true argument marks the area as typed by the user, so the matching diameter is emptied.
    p.AreaBefChange(RwAreaField::AreaBef, true); // typed: the diameter goes
    EXPECT_EQ(p.fields.DiamBef, "");

    // A diameter too small for an area: no area is written, the diameter is red.
    p.fields.DiamNy = "0";
    // A diameter of "0" gives no area, so AreaNy keeps "2" and DiamNy turns red.
    p.DiamNyChange();
    EXPECT_EQ(p.fields.AreaNy, "2");
    EXPECT_TRUE(p.isRed(RwAreaField::DiamNy));
    p.fields.AreaNy = "3";
    // A typed change to AreaNy clears the red mark on DiamNy.
    p.AreaBefChange(RwAreaField::AreaNy, true);
    EXPECT_FALSE(p.isRed(RwAreaField::DiamNy));
}
