/*
 * Checks that RefCalcButtonClick moves a level from one area and distance reference to another,
 * and that a field failing its rule is the only one marked red while the result is cleared. Its
 * sum is the given level minus RefLevelTerm(given) plus RefLevelTerm(wanted). RefGivenChange and
 * KontrolleraRefEdit are also checked: an edit clears the result, and empty fields are never red.
 */
#include "auxcalc/RefConversion.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {

RefFields Fields(std::string refGiven, std::string refWanted, std::string distGiven,
                 std::string distWanted, std::string dB) {
    RefFields f;
    f.RefGiven = std::move(refGiven);
    f.RefWanted = std::move(refWanted);
    f.DistGiven = std::move(distGiven);
    f.DistWanted = std::move(distWanted);
    f.dBWanted = std::move(dB);
    return f;
}

// Assumes the enum values run from 0 to RefFieldCount - 1 in the same order as the red array.
int RedIndex(RefField f) {
    return static_cast<int>(f);
}

} // namespace

TEST(RefConversion, CatalogueLevelMovedToTheRealRoom) {
    // D(2, 20) = -7 (from -6.58), D(3, 10) = -4 (from -3.88): 35 - 7 + 4.
    EXPECT_EQ(RefLevelTerm(2, 20), -7);
    EXPECT_EQ(RefLevelTerm(3, 10), -4);
    const NumberFormat comma = NumberFormat::comma();
    auto f = Fields("20", "10", "2", "3", "35");
    EXPECT_TRUE(RefCalcButtonClick(f, comma).ok);
    EXPECT_EQ(f.RefResult, "32");

    // Equal areas and distances make the two terms cancel, so the level comes through unchanged.
    auto same = Fields("10", "10", "1,5", "1,5", "40");
    EXPECT_TRUE(RefCalcButtonClick(same, comma).ok);
    EXPECT_EQ(same.RefResult, "40");

    // Typed with a point on a comma machine and not yet left: converted by the calculation.
    auto typed = Fields("20", "10", "2.0", "3", "35");
    EXPECT_TRUE(RefCalcButtonClick(typed, comma).ok);
    // The comma format rewrites the field in place before the sum is taken, so the result still
    // comes out at 32.
    EXPECT_EQ(typed.DistGiven, "2,0");
    EXPECT_EQ(typed.RefResult, "32");
}

TEST(RefConversion, AFieldThatFailsItsRuleIsRedAndNoResultIsShown) {
    struct Case {
        RefFields fields;
        RefField red;
    };
    const Case cases[] = {
        {Fields("10,5", "10", "2", "3", "35"), RefField::RefGiven}, // areas are whole numbers
        {Fields("20", "0", "2", "3", "35"), RefField::RefWanted},
        {Fields("20", "10", "0", "3", "35"), RefField::DistGiven},
        {Fields("20", "10", "2", "-3", "35"), RefField::DistWanted},
        {Fields("20", "10", "2", "3", "35,5"), RefField::dBWanted},
        {Fields("20", "10", "2", "3", ""), RefField::dBWanted},
        {Fields("20", "10", "2 m", "3", "35"), RefField::DistGiven},
        {Fields("20", "10", "1e-4000", "3", "35"), RefField::DistGiven}, // its term has no value
    };
    // Each case is copied, so the preset "99" can be written. That preset shows a failed click
    // empties an old result.
    for (auto c : cases) {
        c.fields.RefResult = "99";
        const auto out = RefCalcButtonClick(c.fields, NumberFormat::comma());
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(c.fields.RefResult, "");
        // Exactly one entry may be true: the field the case names.
        for (int i = 0; i < RefFieldCount; ++i)
            EXPECT_EQ(out.red[i], i == RedIndex(c.red)) << i;
    }
}

TEST(RefConversion, ChangingAFieldClearsTheResultAndEmptyFieldsAreNotRed) {
    auto f = Fields("20", "10", "2", "3", "35");
    RefCalcButtonClick(f, NumberFormat::comma());
    f.dBWanted = "3";
    // The fields are still valid, since "3" is a whole dB value. So nothing turns red, but the
    // earlier result "32" is cleared.
    const auto red = RefGivenChange(f, NumberFormat::comma());
    EXPECT_EQ(f.RefResult, "");
    EXPECT_EQ(red, (std::array<bool, RefFieldCount>{}));

    RefFields empty;
    EXPECT_EQ(KontrolleraRefEdit(empty, NumberFormat::comma()),
              (std::array<bool, RefFieldCount>{}));
    // Empty fields give no result, yet the click still marks none of them red.
    const auto out = RefCalcButtonClick(empty, NumberFormat::comma());
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.red, (std::array<bool, RefFieldCount>{}));
}
