/*
 * Tests the fan-sound helpers on FanTexts values alone. FanRadioGroupClick turns a fan kind, flow
 * and pressure into a total level LwTot and an eight-band spectrum in FlaktDataGrid, or leaves
 * those texts alone when no estimate can run. LuftflowExit rewrites the flow text and lets the
 * estimate follow. ApplyAmca corrects a spectrum in place, band by band, and reports the first
 * unconvertible band through a ConversionError that names its cell.
 */
#include "core/FanSound.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {
// Joins the band texts with single spaces, so eight empty bands read as seven spaces, as the
// Katalogdata case expects.
std::string joined(const SpectrumTexts &s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
        out += (i ? " " : "") + s[i];
    return out;
}
} // namespace

// Each case must report Applied. Radial and axial give the same result at flow 2 and 500 Pa under
// either separator, and Trum gives a spectrum shifted toward lower levels. Flow 1,2 at 400 Pa
// gives 4 dB less in LwTot and in every band.
TEST(FanSound, EstimatedSpectra) {
    struct Case {
        int kind;
        NumberFormat fmt;
        const char *flow, *pressure;
        const char *lwTot, *spectrum;
    } cases[] = {
        {FanRadial, NumberFormat::comma(), "2", "500", "96", "83 86 89 92 88 84 80 76"},
        {FanAxial, NumberFormat::point(), "2", "500", "96", "83 86 89 92 88 84 80 76"},
        {FanTrum, NumberFormat::comma(), "2", "500", "96", "92 88 84 80 76 72 68 64"},
        {FanRadial, NumberFormat::comma(), "1,2", "400", "92", "79 82 85 88 84 80 76 72"},
    };
    for (const auto &c : cases) {
        // LwTot starts empty, so its value can only come from the estimate.
        FanTexts fan{c.kind, c.flow, c.pressure, "", {}};
        EXPECT_EQ(FanRadioGroupClick(fan, c.fmt), FanChoiceResult::Applied);
        EXPECT_EQ(fan.LwTot, c.lwTot);
        EXPECT_EQ(joined(fan.FlaktDataGrid), c.spectrum);
    }
}

TEST(FanSound, ChoiceStopsOrKeepsTextsWhenTheEstimateCannotRun) {
    // "Katalogdata" empties LwTot and the spectrum even when they held values.
    FanTexts fan{FanKatalogdata, "2", "", "96", {"1", "2", "3", "4", "5", "6", "7", "8"}};
    EXPECT_EQ(FanRadioGroupClick(fan, NumberFormat::comma()), FanChoiceResult::Applied);
    EXPECT_EQ(fan.LwTot, "");
    EXPECT_EQ(joined(fan.FlaktDataGrid), "       ");
    // After Katalogdata the emptied LwTot is marked, but the empty pressure is not, since that
    // choice needs no pressure.
    EXPECT_TRUE(LwTotMarked(fan));
    EXPECT_FALSE(TryckMarked(fan));

    // No pressure for an estimate: nothing happens.
    FanTexts noPressure{FanRadial, "2", "", "96", {"1", "2", "3", "4", "5", "6", "7", "8"}};
    // Stopped leaves LwTot untouched and marks the missing pressure.
    EXPECT_EQ(FanRadioGroupClick(noPressure, NumberFormat::comma()), FanChoiceResult::Stopped);
    EXPECT_EQ(noPressure.LwTot, "96");
    EXPECT_TRUE(TryckMarked(noPressure));

    // A flow with the other separator does not convert: LwTot and spectrum stay.
    FanTexts foreign{FanRadial, "1,2", "500", "96", {"1", "2", "3", "4", "5", "6", "7", "8"}};
    // Under the point format "1,2" does not convert, yet the call still reports Applied while
    // keeping both LwTot and the spectrum.
    EXPECT_EQ(FanRadioGroupClick(foreign, NumberFormat::point()), FanChoiceResult::Applied);
    EXPECT_EQ(foreign.LwTot, "96");
    EXPECT_EQ(joined(foreign.FlaktDataGrid), "1 2 3 4 5 6 7 8");
    // Leaving the field converts it, and the estimate follows.
    EXPECT_TRUE(LuftflowExit(foreign, NumberFormat::point()));
    EXPECT_EQ(foreign.Luftflow, "1.2");
    EXPECT_EQ(foreign.LwTot, "94");
    // A zero flow has no logarithm.
    FanTexts zero{FanTrum, "0", "500", "96", {}};
    // Only LwTot is checked here; it keeps its 96, and the call's result is ignored.
    FanRadioGroupClick(zero, NumberFormat::comma());
    EXPECT_EQ(zero.LwTot, "96");
}

TEST(FanSound, AmcaCorrection) {
    SpectrumTexts s{"83", "86", "89", "92", "88", "84", "80", "76"};
    EXPECT_TRUE(AllBandsPresent(s));
    // The correction adds +5, +1, +1 and 0 to the first four bands and 0, -6, -10 and -12 to the
    // rest. So 83 becomes 88, and 76 becomes 64.
    ApplyAmca(s);
    EXPECT_EQ(joined(s), "88 87 90 92 88 78 70 64");

    SpectrumTexts bad{"80", "80", "x", "80", "80", "80", "80", "80"};
    try {
        ApplyAmca(bad);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.source, TextSource::Cell("FlaktDataGrid", 2, 1));
    }
    // The bands before the failing cell stay corrected (80+5, 80+1), while the failing band and
    // those after it keep their texts. Nothing is undone on error.
    EXPECT_EQ(joined(bad), "85 81 x 80 80 80 80 80");
    SpectrumTexts gap{"80", "", "80", "80", "80", "80", "80", "80"};
    // One empty band is enough to make AllBandsPresent false.
    EXPECT_FALSE(AllBandsPresent(gap));
}
