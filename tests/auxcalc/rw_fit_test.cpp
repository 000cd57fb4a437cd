#include "auxcalc/RwFit.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {

RwOctaves Octaves(std::array<int, 6> v) {
    return RwOctaves{v};
}

std::vector<std::string> Lines(const RwFitResult &fit) {
    std::vector<std::string> out;
    for (const auto &d : fit.deviations)
        out.push_back(d.text());
    return out;
}

} // namespace

TEST(RwFit, FitsTheReferenceCases) {
    struct Case {
        std::array<int, 6> values;
        int rw;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        // 17 terms: 31 dB of deviations at 40, 41 at 41.
        {{40, 40, 40, 40, 40, 40}, 40, {}},
        // 4000 Hz empty: 15 terms, 31 dB at 41.
        {{40, 40, 40, 40, 40, 0}, 41, {}},
        // A 12 dB dip at 500 Hz: deviations 7, 8, 9; only the one above 8 is listed.
        {{40, 40, 28, 40, 40, 40}, 36, {"500 Hz (ters 630) = 9"}},
        // The 1000 Hz reference is Rw + 4 (Rw + 3 would give 37).
        {{40, 40, 40, 31, 40, 40}, 36, {"1000 Hz (ters 1000) = 9", "1000 Hz (ters 1250) = 9"}},
    };
    for (const auto &c : cases) {
        const auto fit = FitOctavesToRw(Octaves(c.values));
        EXPECT_EQ(fit.rw, c.rw) << c.values[2] << " " << c.values[3];
        EXPECT_EQ(Lines(fit), c.listed);
        EXPECT_EQ(fit.fel(), !c.listed.empty());
    }
}

TEST(RwFit, SearchStopsAtMinus20And200AndWideValuesDoNotOverflow) {
    // Everything very low: the first step already exceeds 32 dB.
    const auto veryLow = FitOctavesToRw(Octaves({-100, -100, -100, -100, -100, 0}));
    EXPECT_EQ(veryLow.rw, -20);
    EXPECT_EQ(veryLow.deviations.size(), 15u);
    EXPECT_EQ(FitOctavesToRw(Octaves({1000000, 1000000, 1000000, 1000000, 1000000, 0})).rw, 200);
    const auto low = FitOctavesToRw(Octaves({-2000000000, 40, 40, 40, 40, 40}));
    EXPECT_EQ(low.rw, -20);
    ASSERT_FALSE(low.deviations.empty());
    EXPECT_EQ(low.deviations.front().value, 2000000000LL - 20 - 19);
}

TEST(RwFit, The4000HzTermIsNeverListedButThe3150HzTermIs) {
    // 4000 Hz far below: terms 16 and 17 both deviate; only "ters 3150" is a line.
    const auto fit = FitOctavesToRw(Octaves({40, 40, 40, 40, 40, 1}));
    ASSERT_FALSE(fit.deviations.empty());
    EXPECT_EQ(fit.deviations.back().label, "4000 Hz (ters 3150) = ");
    for (const auto &d : fit.deviations)
        EXPECT_NE(d.term, 16);
}

TEST(RwFit, DiagramScaleFollowsThePaintBox) {
    // The designed client area less the 30-pixel info panel.
    const auto s = DiagramScaleFor(334, 209);
    EXPECT_EQ(s.a, 17); // (334 - 65) / 16 = 16.8
    EXPECT_EQ(s.b, 12); // (209 - 45) / 14 = 11.7
    EXPECT_EQ(s.x(0), 35);
    EXPECT_EQ(s.right(), 35 + 16 * 17);
    EXPECT_EQ(s.y(70), 10);
    EXPECT_EQ(s.y(0), s.bottom());
    EXPECT_EQ(s.y(37.5L), 10 + 78); // 12 * 32.5 / 5 = 78
}
